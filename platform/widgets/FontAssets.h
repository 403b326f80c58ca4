#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

#include <optional>

namespace varnholm::widgets {

/// Typefaces by resource path ("fonts/Inter-SemiBold" is `:/fonts/Inter-SemiBold.otf` or
/// `.ttf`), registered on first use.
struct FontAssets {
    /// The font at `path` (family, weight and slant; the size is the caller's), or nothing.
    static std::optional<QFont> Load(const QString& path);
    /// Registers the typefaces in `folder` (files named Family-Style) that the system lacks, and
    /// returns the files it registered.
    static QStringList RegisterEmbedded(const QString& folder);
};

}  // namespace varnholm::widgets
