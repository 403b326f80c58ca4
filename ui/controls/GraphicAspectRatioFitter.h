#pragma once

#include "ui/controls/AspectRatioFit.h"

#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Texture.h"
#include "platform/widgets/Picture.h"

#include <QMetaObject>
#include <optional>

namespace varnholm {

/// Fits a texture into a picture without distorting it: by showing only the part with the
/// rectangle's proportions, or by giving the rectangle the texture's proportions. The picture
/// always shows the texture last given.
class GraphicAspectRatioFitter : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(int fitType MEMBER fitType_)
    Q_PROPERTY(varnholm::scene::SceneObject* targetRect MEMBER targetRect_)
    Q_PROPERTY(varnholm::widgets::Picture* targetGraphic MEMBER targetGraphic_ REQUIRED)
    Q_PROPERTY(QString defaultTexture MEMBER defaultTexture_)
    Q_PROPERTY(int verticalCrop MEMBER verticalCrop_)
    Q_PROPERTY(int horizontalCrop MEMBER horizontalCrop_)

public:
    enum class FitType { CROP_IMAGE_TO_CONTAINER = 0, EXPAND_CONTAINER_TO_FIT_IMAGE = 1 };
    /// A width, a height and their ratio.
    struct GraphicDimensionInformation {
        double width = 0;
        double height = 0;
        double aspectRatio = 0;
    };

    void SetUncroppedTexture(const scene::Texture& texture);
    /// Back to the default picture showing all of it.
    void Reset(bool destroyTexture);
    const std::optional<scene::Texture>& UncroppedTexture() const { return texture_; }
    widgets::Picture* TargetGraphic() const { return targetGraphic_; }
    /// Our pictures show any part of their texture, so every target draws as a raw image does.
    bool GraphicIsRawImage() const { return true; }
    widgets::Picture* RawImage() const { return targetGraphic_; }
    const QString& DefaultTexture() const { return defaultTexture_; }
    /// The sizes of the last fit; none before the first fit or after a reset.
    std::optional<GraphicDimensionInformation> TargetRectDimensions() const;
    std::optional<GraphicDimensionInformation> UncroppedTextureDimensions() const;
    scene::SceneObject* TargetRect() const { return targetRect_ ? targetRect_ : Object(); }
    void SetFitType(FitType type) { fitType_ = static_cast<int>(type); }

protected:
    void OnCreated() override;

private:
    void Fit();
    void OnTargetResized();

    int fitType_ = 0;
    scene::SceneObject* targetRect_ = nullptr;
    widgets::Picture* targetGraphic_ = nullptr;
    QString defaultTexture_;
    int verticalCrop_ = 0;
    int horizontalCrop_ = 0;
    std::optional<scene::Texture> texture_;
    std::optional<FitSize> recordedTarget_;
    QMetaObject::Connection resizeWatch_;
};

}  // namespace varnholm
