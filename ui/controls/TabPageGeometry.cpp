/*
 * Turns the content root's offset into a scroll position, and that into a tab index and a bar
 * offset.
 */
#include "ui/controls/TabPageGeometry.h"

#include <algorithm>
#include <cmath>

namespace varnholm::TabPageGeometry {

double NormalisedPosition(double contentX, double contentWidth, int tabCount) {
    if (tabCount <= 1) {
        return 0;
    }
    const double range = contentWidth * (tabCount - 1) / tabCount;
    // The negated test also catches a NaN width.
    if (!(range > 0)) {
        return 0;
    }
    return std::clamp(-contentX / range, 0.0, 1.0);
}

int SelectedIndex(double position, int tabCount) {
    const double exact = (tabCount - 1) * position;
    // With two tabs, position 0.5 gives 0.5 and index 0; with four it gives 1.5 and index 2.
    return std::max(0, static_cast<int>(std::nearbyint(exact)));
}

double BarPosition(double maskWidth, double position, int tabCount) {
    if (tabCount <= 0) {
        return 0;
    }
    return maskWidth * position * (tabCount - 1) / tabCount;
}

double BarWidth(double maskWidth, int tabCount) {
    return tabCount > 0 ? maskWidth / tabCount : 0;
}

}  // namespace varnholm::TabPageGeometry
