#pragma once

#include <algorithm>

namespace varnholm {

/// Spacing of a row of icons: spread them over the width when all fit, else show a number and a half.
struct HorizontalSpacing {
    int iconsToShow = 4;
    float iconWidth = 60;
    float minimumSpacing = 12;
    float maximumSpacing = 40;

    /// The spacing at which `icons` icons fill `width`, or none below the minimum.
    bool CanShowAll(int icons, float width, float paddingLeft, float paddingRight, float& spacing) const {
        if (icons < 2) {
            return false;
        }
        spacing = (width - paddingLeft - paddingRight - iconWidth * icons) / (icons - 1);
        return spacing >= minimumSpacing;
    }

    /// The row's spacing for `icons` children in `width` units; unchanged with fewer than two.
    float Calculate(int icons, float width, float paddingLeft, float paddingRight, float current) const {
        if (icons < 2) {
            return current;
        }
        float spread = 0;
        if (CanShowAll(icons, width, paddingLeft, paddingRight, spread)) {
            return spread;
        }
        const float partial = (width - paddingLeft - iconWidth * (iconsToShow + 0.5f)) / iconsToShow;
        return std::clamp(partial, minimumSpacing, maximumSpacing);
    }
};

}  // namespace varnholm
