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
    Q_PROPERTY(varnholm::scene::SceneObject* targetRect MEMBER targetRect_)
    Q_PROPERTY(varnholm::widgets::Picture* targetRawImage MEMBER targetRawImage_)
    Q_PROPERTY(varnholm::widgets::Picture* targetImage MEMBER targetImage_)
    /// The source picture's resource path, when the template gives one.
    Q_PROPERTY(QString uncroppedImage MEMBER uncroppedImagePath_)
    Q_PROPERTY(int verticalCrop MEMBER verticalCrop_)
    Q_PROPERTY(int horizontalCrop MEMBER horizontalCrop_)

public:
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
    widgets::Picture* Target() const { return targetRawImage_ ? targetRawImage_ : targetImage_; }
    scene::SceneObject* TargetRect();
    bool Initialise();
    void OnTargetResized();
    void Show(const scene::Texture& texture);
    void Generate();
    void ReleaseGenerated();

    scene::SceneObject* targetRect_ = nullptr;
    widgets::Picture* targetRawImage_ = nullptr;
    widgets::Picture* targetImage_ = nullptr;
    QString uncroppedImagePath_;
    int verticalCrop_ = 0;
    int horizontalCrop_ = 0;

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
