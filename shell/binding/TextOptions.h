#pragma once

namespace varnholm {

/// Where text sits within its rectangle.
enum class TextAlignmentOptions {
    TopLeft,
    Top,
    TopRight,
    MidlineLeft,
    Midline,
    MidlineRight,
    BottomLeft,
    Bottom,
    BottomRight,
};

/// Font style flags; they combine.
enum class FontStyles { Normal = 0, Bold = 1, Italic = 2, Underline = 4, UpperCase = 8 };

constexpr FontStyles operator|(FontStyles a, FontStyles b) {
    return static_cast<FontStyles>(static_cast<int>(a) | static_cast<int>(b));
}

/// What text does at the edge of its rectangle.
enum class TextOverflowModes { Overflow, Ellipsis, Truncate };

/// How a content-size fitter sizes an axis.
enum class FitMode { Unconstrained, MinSize, PreferredSize };

}  // namespace varnholm
