#pragma once

#include "ui/controls/AspectRatioFit.h"

#include "platform/scene/Component.h"
#include "platform/scene/Texture.h"
#include "platform/widgets/Picture.h"

#include <QPointer>

#include <optional>

namespace varnholm {

/// Shows a cropped copy of a picture with its rectangle's proportions, made again whenever the
/// rectangle changes size. The copies it makes are counted by the texture reference manager.
class ImageAspectCropper : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(varnholm::scene::SceneObject* targetRect MEMBER TargetRect)
    Q_PROPERTY(varnholm::widgets::Picture* targetRawImage MEMBER TargetRawImage)
    Q_PROPERTY(varnholm::widgets::Picture* targetImage MEMBER TargetImage)
    Q_PROPERTY(QString uncroppedImage MEMBER UncroppedImage)
    Q_PROPERTY(int verticalCrop READ VerticalCropValue WRITE SetVerticalCropValue)
    Q_PROPERTY(int horizontalCrop READ HorizontalCropValue WRITE SetHorizontalCropValue)

public:
    /// The rectangle whose proportions count; its own when not set.
    scene::SceneObject* TargetRect = nullptr;
    /// Where the cropped picture goes: the raw image wins when both are set.
    widgets::Picture* TargetRawImage = nullptr;
    widgets::Picture* TargetImage = nullptr;
    /// The source picture's resource path, when the template gives one.
    QString UncroppedImage;
    /// Which side loses the surplus height or width.
    VerticalCropMode VerticalCrop = VerticalCropMode::FromCenter;
    HorizontalCropMode HorizontalCrop = HorizontalCropMode::FromCenter;

    /// A new source picture, used from the next initialisation on.
    void SetUncroppedImage(const scene::Texture& texture);
    /// Back to what the target showed before the first crop; it crops again when shown next.
    void Reset();
    const std::optional<scene::Texture>& CroppedImage() const { return croppedImage_; }
    bool IsInitialized() const { return initialized_; }

protected:
    void OnCreated() override;
    void OnShown() override;
    void OnDestroying() override;

private:
    widgets::Picture* Target() const { return TargetRawImage ? TargetRawImage : TargetImage; }
    scene::SceneObject* ResolvedTargetRect();
    int VerticalCropValue() const { return static_cast<int>(VerticalCrop); }
    void SetVerticalCropValue(int value) { VerticalCrop = static_cast<VerticalCropMode>(value); }
    int HorizontalCropValue() const { return static_cast<int>(HorizontalCrop); }
    void SetHorizontalCropValue(int value) { HorizontalCrop = static_cast<HorizontalCropMode>(value); }
    bool Initialise();
    void OnTargetResized();
    void Show(const scene::Texture& texture);
    void Generate();
    void ReleaseGenerated();

    bool initialized_ = false;
    bool awoken_ = false;
    bool uncroppedImagePreset_ = false;
    std::optional<scene::Texture> uncroppedImage_;
    std::optional<scene::Texture> croppedImage_;
    /// The cropped picture shown is one this component made (not the source itself).
    bool generated_ = false;
    std::optional<scene::Sprite> defaultSprite_;
    double currentWidth_ = 0;
    double currentHeight_ = 0;
    double targetAspect_ = 0;
    double uncroppedAspect_ = 0;
    QMetaObject::Connection resizeWatch_;
};

}  // namespace varnholm
