/*
 * Keeps a picture and its rectangle in proportion by changing either the part of the texture that
 * is shown or the rectangle's size. A new texture and a resize of the rectangle both end in Fit,
 * which reads the current sizes, asks AspectRatioFit for the result and applies it. The size of
 * the last fit is recorded, and that record tells a real resize from a repeated notification.
 * Until a texture has been given, Fit changes nothing.
 */
#include "ui/controls/GraphicAspectRatioFitter.h"

#include "shell/util/Debug.h"

namespace varnholm {

void GraphicAspectRatioFitter::OnCreated() {
    resizeWatch_ =
        connect(TargetRect(), &scene::SceneObject::rectChanged, this, &GraphicAspectRatioFitter::OnTargetResized);
    // Serves a texture given before creation; without one this returns at once and the first
    // SetUncroppedTexture does the fitting.
    Fit();
}

std::optional<GraphicAspectRatioFitter::GraphicDimensionInformation> GraphicAspectRatioFitter::TargetRectDimensions()
    const {
    if (!recordedTarget_) {
        return std::nullopt;
    }
    // A rectangle of height 0 reports ratio 0 instead of dividing by zero; 300 by 200 gives 1.5.
    // After an expanding fit these are the grown sizes, not the ones the rectangle had before.
    const double ratio = recordedTarget_->height > 0 ? recordedTarget_->width / recordedTarget_->height : 0;
    return GraphicDimensionInformation{recordedTarget_->width, recordedTarget_->height, ratio};
}

std::optional<GraphicAspectRatioFitter::GraphicDimensionInformation>
GraphicAspectRatioFitter::UncroppedTextureDimensions() const {
    if (!texture_) {
        return std::nullopt;
    }
    const QSize pixels = texture_->PixelSize();
    const double ratio = pixels.height() > 0 ? double(pixels.width()) / pixels.height() : 0;
    return GraphicDimensionInformation{double(pixels.width()), double(pixels.height()), ratio};
}

void GraphicAspectRatioFitter::OnTargetResized() {
    const QPointF size = TargetRect()->Size();
    // The exact comparison is enough because the record is either a size read from this rectangle
    // or the one Fit asked it to take. After a reset there is no record, so Fit is called, but it
    // stops for lack of a texture.
    if (recordedTarget_ && recordedTarget_->width == size.x() && recordedTarget_->height == size.y()) {
        return;
    }
    Fit();
}

void GraphicAspectRatioFitter::SetUncroppedTexture(const scene::Texture& texture) {
    // Stored before Fit runs, since Fit takes the pixel size from here.
    texture_ = texture;
    // Whatever kind of graphic shows it, the texture given last is the one shown.
    targetGraphic_->SetTexture(texture);
    Fit();
}

void GraphicAspectRatioFitter::Reset(bool) {
    recordedTarget_.reset();
    texture_.reset();
    // A window left by an earlier crop would otherwise cut the default picture too. The rectangle
    // is not touched, so a size given by an expanding fit stays.
    targetGraphic_->SetUvRect(QRectF(0, 0, 1, 1));
    if (defaultTexture_.isEmpty()) {
        targetGraphic_->SetSprite(std::nullopt);
    } else {
        targetGraphic_->SetSource(defaultTexture_);
    }
}

void GraphicAspectRatioFitter::Fit() {
    if (!texture_ || !targetGraphic_) {
        return;
    }
    const QPointF size = TargetRect()->Size();
    const QSize pixels = texture_->PixelSize();
    const FitSize target{size.x(), size.y()};
    const FitSize picture{static_cast<double>(pixels.width()), static_cast<double>(pixels.height())};
    recordedTarget_ = target;
    if (static_cast<FitType>(fitType_) == FitType::EXPAND_CONTAINER_TO_FIT_IMAGE) {
        const FitSize grown = AspectRatioFit::ExpandContainer(target, picture);
        // Recorded before the rectangle is resized, so that a notification reporting exactly the
        // grown size matches the record and does not start another fit.
        recordedTarget_ = grown;
        TargetRect()->SetSizeWithCurrentAnchors(scene::Axis::X, grown.width);
        TargetRect()->SetSizeWithCurrentAnchors(scene::Axis::Y, grown.height);
        targetGraphic_->SetUvRect(QRectF(0, 0, 1, 1));
        return;
    }
    const UvWindow window =
        AspectRatioFit::CropToContainer(target, picture, static_cast<HorizontalCropMode>(horizontalCrop_),
                                        static_cast<VerticalCropMode>(verticalCrop_));
    // A refused ratio is only logged; the window that came with it is still applied below.
    if (window.refusedRatio) {
        Debug::LogErrorFormat(
            QStringLiteral("GraphicAspectRatioFitter UpdateGraphicUVParameters: Ratio over 1.0f ({0})"),
            {QString::number(*window.refusedRatio)});
    }
    // Offset is the corner where the shown part begins and tiling its width and height, as
    // fractions of the texture: 0, 0, 1, 1 shows everything.
    targetGraphic_->SetUvRect(QRectF(window.offset.x, window.offset.y, window.tiling.x, window.tiling.y));
}

}  // namespace varnholm
