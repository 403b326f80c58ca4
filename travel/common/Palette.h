#pragma once

#include "shell/chrome/ColorName.h"

#include <QColor>

namespace varnholm {

/// The palette's colour of a name at the moment of painting.
QColor PaletteColor(ColorName name);

}  // namespace varnholm
