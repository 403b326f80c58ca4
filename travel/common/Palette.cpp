/*
 * Looks colour names up in the shared definitions, but answers Transparent itself without asking
 * them.
 */
#include "travel/common/Palette.h"

#include "ui/styles/ColorDefinitions.h"

namespace varnholm {

QColor PaletteColor(ColorName name) {
    if (name == ColorName::Transparent) {
        return Qt::transparent;
    }
    return ColorDefinitions::Instance().GetColor(name);
}

}  // namespace varnholm
