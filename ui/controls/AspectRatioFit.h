#pragma once

#include <optional>

namespace varnholm {

/// Which side of a picture loses its surplus height (texture rows count from the bottom).
enum class VerticalCropMode { FromCenter = 0, FromTop = 1, FromBottom = 2 };

/// Which side of a picture loses its surplus width.
enum class HorizontalCropMode { FromCenter = 0, FromLeft = 1, FromRight = 2 };

/// A point or a scale in texture coordinates.
struct UvVector {
    double x = 0;
    double y = 0;
    friend bool operator==(const UvVector&, const UvVector&) = default;
};

/// The part of a texture to show: offset and tiling in texture coordinates.
struct UvWindow {
    UvVector offset{0, 0};
    UvVector tiling{1, 1};
    /// A tiling factor above 1 that was refused (the window fell back to the whole texture).
    std::optional<double> refusedRatio;
};

/// A width and a height in units or pixels.
struct FitSize {
    double width = 0;
    double height = 0;
    friend bool operator==(const FitSize&, const FitSize&) = default;
};

/// A rectangle of whole pixels: first column and row (rows from the bottom), width, height.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

/// The arithmetic of fitting a picture into a rectangle without distorting it.
namespace AspectRatioFit {

/// The texture window with the target's proportions. `previousOffset` stays for a mode outside the list.
UvWindow CropToContainer(FitSize target, FitSize texture, HorizontalCropMode horizontal, VerticalCropMode vertical,
                         UvVector previousOffset = {});

/// The target's new size when it takes the texture's proportions, growing one side.
FitSize ExpandContainer(FitSize target, FitSize texture);

/// The source pixels to copy for a picture with the target's aspect ratio; none for a mode outside the list.
std::optional<PixelRect> CropPixels(double targetAspect, int sourceWidth, int sourceHeight,
                                    HorizontalCropMode horizontal, VerticalCropMode vertical);

}  // namespace AspectRatioFit
}  // namespace varnholm
