#pragma once

#include <QString>

#include <cstdint>

namespace varnholm {

/// Horizontal part of a text alignment; `None` with `VerticalTextAlignment::None` is the empty combination.
enum class HorizontalTextAlignment { None, Left, Center, Right, Justified, Flush, GeometryCenter };

/// Vertical part of a text alignment.
enum class VerticalTextAlignment { None, Top, Middle, Bottom, Baseline, Midline, Capline };

/// Where a text sits inside its control: a horizontal and a vertical part.
struct TextAlignment {
    HorizontalTextAlignment horizontal = HorizontalTextAlignment::None;
    VerticalTextAlignment vertical = VerticalTextAlignment::None;

    static constexpr TextAlignment MiddleCenter() {
        return {HorizontalTextAlignment::Center, VerticalTextAlignment::Middle};
    }
    static constexpr TextAlignment TopCenter() { return {HorizontalTextAlignment::Center, VerticalTextAlignment::Top}; }
    static constexpr TextAlignment BaselineLeft() {
        return {HorizontalTextAlignment::Left, VerticalTextAlignment::Baseline};
    }
    static constexpr TextAlignment MidlineLeft() {
        return {HorizontalTextAlignment::Left, VerticalTextAlignment::Midline};
    }
    bool IsEmpty() const {
        return horizontal == HorizontalTextAlignment::None && vertical == VerticalTextAlignment::None;
    }
    friend bool operator==(const TextAlignment&, const TextAlignment&) = default;
};

/// Font style flags; `Normal` is no flag at all.
enum class FontStyles : std::uint32_t {
    Normal = 0,
    Bold = 1,
    Italic = 2,
    Underline = 4,
    LowerCase = 8,
    UpperCase = 16,
    SmallCaps = 32,
    Strikethrough = 64,
    Superscript = 128,
    Subscript = 256,
    Highlight = 512,
};

constexpr FontStyles operator|(FontStyles a, FontStyles b) {
    return static_cast<FontStyles>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr bool HasFlag(FontStyles styles, FontStyles flag) {
    return (static_cast<std::uint32_t>(styles) & static_cast<std::uint32_t>(flag)) != 0;
}

/// What happens to text that does not fit its control.
enum class TextOverflowMode { Overflow, Ellipsis, Masking, Truncate, ScrollRect, Page, Linked };

/// Whether a control's size in one direction follows its content.
enum class FitMode { Unconstrained, MinSize, PreferredSize };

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
