#pragma once

#include <QFont>
#include <QString>

#include <optional>

namespace varnholm::widgets {

/// Typefaces by resource path ("fonts/Inter-SemiBold" is `:/fonts/Inter-SemiBold.otf` or
/// `.ttf`), registered on first use.
struct FontAssets {
    /// The font at `path` (family, weight and slant; the size is the caller's), or nothing.
    static std::optional<QFont> Load(const QString& path);
};

}  // namespace varnholm::widgets
