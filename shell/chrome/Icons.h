#pragma once

#include <QString>

namespace varnholm::Icons {

/// The icon font's family; icons are drawn as its glyphs.
inline constexpr const char* kFontFamily = "Material Icons";

/// The glyph of a named icon ("menu-flights"); empty for a name the app does not know.
QString Glyph(const QString& name);

}  // namespace varnholm::Icons
