/*
 * Compares the width-to-height ratios of a target and a picture to decide which side gives way.
 * Cropping keeps the full extent of one side and trims the other, as a texture window or as whole
 * pixels, while expanding grows the target instead. The functions hold no state and work from
 * their arguments alone.
 */
#include "ui/controls/AspectRatioFit.h"

#include <cmath>

namespace varnholm::AspectRatioFit {

UvWindow CropToContainer(FitSize target, FitSize texture, HorizontalCropMode horizontal, VerticalCropMode vertical,
                         UvVector previousOffset) {
    const double targetAspect = target.width / target.height;
    const double textureAspect = texture.width / texture.height;
    const double ratio = targetAspect / textureAspect;
    UvWindow window;
    window.offset = previousOffset;
    double factor = 0;
    // The texture is relatively wider, so width is cut. A 100x100 target and a 200x100 texture
    // give a ratio of 0.5: half the width shows, at offset 0.25 from the centre.
    if (targetAspect < textureAspect) {
        factor = ratio;
        window.tiling = {ratio, 1};
        switch (horizontal) {
        case HorizontalCropMode::FromCenter: window.offset = {(1 - ratio) / 2, 0}; break;
        // The mode names the side that is lost: the offset skips the left surplus and the right
        // part stays.
        case HorizontalCropMode::FromLeft: window.offset = {1 - ratio, 0}; break;
        case HorizontalCropMode::FromRight: window.offset = {0, 0}; break;
        }
    } else {
        // The texture is relatively taller or equal. A 200x100 target and a 100x100 texture give a
        // scale of 0.5, so half the height shows.
        const double scale = 1 / ratio;
        factor = scale;
        window.tiling = {1, scale};
        switch (vertical) {
        case VerticalCropMode::FromCenter: window.offset = {0, (1 - scale) / 2}; break;
        // Rows count from the bottom, so offset 0 keeps the bottom and loses the top.
        case VerticalCropMode::FromTop: window.offset = {0, 0}; break;
        case VerticalCropMode::FromBottom: window.offset = {0, 1 - scale}; break;
        }
    }
    // With positive sizes neither branch gives a factor above 1.
    if (factor > 1) {
        window.refusedRatio = factor;
        window.offset = {0, 0};
        window.tiling = {1, 1};
    }
    // A degenerate rectangle or texture (a side of 0) gives no usable window: show the whole texture.
    if (!(factor > 0)) {
        window.offset = {0, 0};
        window.tiling = {1, 1};
    }
    // A NaN in previousOffset can get this far when the mode is outside the list.
    if (std::isnan(window.offset.x) || std::isnan(window.offset.y)) {
        window.offset = {0, 0};
    }
    if (std::isnan(window.tiling.x) || std::isnan(window.tiling.y)) {
        window.tiling = {1, 1};
    }
    return window;
}

FitSize ExpandContainer(FitSize target, FitSize texture) {
    const double targetAspect = target.width / target.height;
    const double textureAspect = texture.width / texture.height;
    const double a = textureAspect / targetAspect;
    // A 100x100 target becomes 200x100 for a 200x100 texture (a = 2) and 100x200 for a 100x200 one
    // (a = 0.5).
    if (a > 1) {
        return {target.width * a, target.height};
    }
    return {target.width, target.height / a};
}

std::optional<PixelRect> CropPixels(double targetAspect, int sourceWidth, int sourceHeight,
                                    HorizontalCropMode horizontal, VerticalCropMode vertical) {
    const double sourceAspect = static_cast<double>(sourceWidth) / sourceHeight;
    if (targetAspect < sourceAspect) {
        // Truncated to whole pixels. Aspect 1 on a 300x200 source gives width 200, with x = 50
        // from the centre, 100 from the left and 0 from the right.
        const int width = static_cast<int>(targetAspect * sourceHeight);
        switch (horizontal) {
        case HorizontalCropMode::FromCenter: return PixelRect{(sourceWidth - width) / 2, 0, width, sourceHeight};
        case HorizontalCropMode::FromLeft: return PixelRect{sourceWidth - width, 0, width, sourceHeight};
        case HorizontalCropMode::FromRight: return PixelRect{0, 0, width, sourceHeight};
        }
        return std::nullopt;
    }
    // Aspect 2 on a 300x200 source gives height 150, with y = 25 from the centre.
    const int height = static_cast<int>(sourceWidth / targetAspect);
    switch (vertical) {
    case VerticalCropMode::FromCenter: return PixelRect{0, (sourceHeight - height) / 2, sourceWidth, height};
    case VerticalCropMode::FromTop: return PixelRect{0, 0, sourceWidth, height};
    case VerticalCropMode::FromBottom: return PixelRect{0, sourceHeight - height, sourceWidth, height};
    }
    return std::nullopt;
}

}  // namespace varnholm::AspectRatioFit
