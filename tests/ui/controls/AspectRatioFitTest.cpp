/*
 * Checks the arithmetic that fits a texture to a container: the UV window that crops it, the
 * container size that shows it whole, and the pixel rectangle to copy. The functions are static
 * and work on plain sizes, so no scene is needed.
 */
#include "ui/controls/AspectRatioFit.h"

#include <gtest/gtest.h>

namespace varnholm {
namespace {

using H = HorizontalCropMode;
using V = VerticalCropMode;

TEST(AspectRatioFitTest, CropShowsThePartWithTheTargetsProportions) {
    // The container is 100 x 100 in each case. A 200 x 100 texture shows 100 / 200 = 0.5 of its
    // width, and centring leaves (1 - 0.5) / 2 = 0.25 as the offset. The mode names the side that
    // is cut: FromLeft drops the left half, hence offset 0.5. With equal proportions the modes
    // have no effect.
    const struct {
        FitSize texture;
        H horizontal;
        V vertical;
        UvVector offset;
        UvVector tiling;
    } cases[] = {
        {{200, 100}, H::FromCenter, V::FromCenter, {0.25, 0}, {0.5, 1}},
        {{200, 100}, H::FromLeft, V::FromCenter, {0.5, 0}, {0.5, 1}},
        {{200, 100}, H::FromRight, V::FromCenter, {0, 0}, {0.5, 1}},
        {{100, 200}, H::FromCenter, V::FromTop, {0, 0}, {1, 0.5}},
        {{100, 200}, H::FromCenter, V::FromBottom, {0, 0.5}, {1, 0.5}},
        {{100, 200}, H::FromCenter, V::FromCenter, {0, 0.25}, {1, 0.5}},
        {{300, 300}, H::FromLeft, V::FromBottom, {0, 0}, {1, 1}},
    };
    for (const auto& c : cases) {
        const UvWindow window = AspectRatioFit::CropToContainer({100, 100}, c.texture, c.horizontal, c.vertical);
        EXPECT_EQ(window.offset, c.offset);
        EXPECT_EQ(window.tiling, c.tiling);
        EXPECT_FALSE(window.refusedRatio);
    }
}

TEST(AspectRatioFitTest, DegenerateSizesShowTheWholeTexture) {
    // A height of 0 has no usable ratio, so the window falls back to offset 0 and tiling 1.
    const UvWindow flat = AspectRatioFit::CropToContainer({100, 0}, {200, 100}, H::FromCenter, V::FromCenter);
    EXPECT_EQ(flat.offset, (UvVector{0, 0}));
    EXPECT_EQ(flat.tiling, (UvVector{1, 1}));
    const UvWindow empty = AspectRatioFit::CropToContainer({0, 0}, {0, 0}, H::FromCenter, V::FromCenter);
    EXPECT_EQ(empty.offset, (UvVector{0, 0}));
    EXPECT_EQ(empty.tiling, (UvVector{1, 1}));
}

TEST(AspectRatioFitTest, ExpandGrowsOneSideToTheTexturesProportions) {
    // For a 2:1 texture the height of 100 stays and the width grows to 200; no side shrinks.
    EXPECT_EQ(AspectRatioFit::ExpandContainer({100, 100}, {200, 100}), (FitSize{200, 100}));
    EXPECT_EQ(AspectRatioFit::ExpandContainer({100, 100}, {100, 200}), (FitSize{100, 200}));
}

TEST(AspectRatioFitTest, CropperCopiesTheMiddleColumnsOfAWidePicture) {
    // Ratio 1.0 on 400 x 200 keeps 200 columns, and the other 200 are split evenly, so copying
    // starts at column 100.
    EXPECT_EQ(AspectRatioFit::CropPixels(1.0, 400, 200, H::FromCenter, V::FromCenter), (PixelRect{100, 0, 200, 200}));
    EXPECT_EQ(AspectRatioFit::CropPixels(1.0, 400, 200, H::FromLeft, V::FromCenter), (PixelRect{200, 0, 200, 200}));
    EXPECT_EQ(AspectRatioFit::CropPixels(1.0, 200, 400, H::FromCenter, V::FromBottom), (PixelRect{0, 200, 200, 200}));
}

}  // namespace
}  // namespace varnholm
