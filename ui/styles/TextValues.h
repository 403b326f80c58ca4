#pragma once

#include "shell/binding/TextOptions.h"

#include <QString>

namespace varnholm {

/// Space in canvas units around a text inside its control.
struct Margins {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
    friend bool operator==(const Margins&, const Margins&) = default;
};

/// Integer offsets around a content: left, right, top, bottom.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    friend bool operator==(const RectOffset&, const RectOffset&) = default;
};

/// A width and a height in canvas units.
struct Size2D {
    float width = 0;
    float height = 0;
    friend bool operator==(const Size2D&, const Size2D&) = default;
};

/// The resource paths of the app's typeface.
namespace Fonts {
inline const QString Default = QStringLiteral("fonts/Inter-Regular.otf");
inline const QString Regular = QStringLiteral("fonts/Inter-Regular.otf");
inline const QString Medium = QStringLiteral("fonts/Inter-Medium.otf");
inline const QString SemiBold = QStringLiteral("fonts/Inter-SemiBold.otf");
}  // namespace Fonts

}  // namespace varnholm
