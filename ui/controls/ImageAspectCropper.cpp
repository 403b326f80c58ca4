/*
 * Cuts a copy out of a source picture so that it has the target rectangle's proportions, and shows
 * that copy. The first show runs Initialise, which needs a target and a source, records the sizes
 * and connects the resize watch; later resizes cut again from the untouched source. Copies and
 * sources given at run time are registered with the reference manager and released when replaced,
 * reset or destroyed. A source loaded from the template's path is never counted, and
 * uncroppedImagePreset_ keeps the two kinds apart.
 */
#include "ui/controls/ImageAspectCropper.h"

#include "ui/controls/TextureReferenceManager.h"

#include "shell/util/Debug.h"
#include "shell/util/ManagerRegistry.h"

#include "platform/scene/Resources.h"
#include "platform/scene/Scene.h"

namespace varnholm {
namespace {

// Null when there is no current registry; adding and removing references then does nothing.
std::shared_ptr<TextureReferenceManager> References() {
    ManagerRegistry* registry = ManagerRegistry::Current();
    return registry ? registry->Get<TextureReferenceManager>() : nullptr;
}

void AddReference(const scene::Texture& texture) {
    if (const auto references = References()) {
        references->AddReference(texture);
    }
}

void RemoveReference(const scene::Texture& texture) {
    if (const auto references = References()) {
        references->RemoveRefrence(texture);
    }
}

}  // namespace

scene::SceneObject* ImageAspectCropper::ResolvedTargetRect() {
    if (!TargetRect) {
        Debug::LogWarningFormat(QStringLiteral("ImageAspectCropper on {0}: no target rectangle, using its own"),
                                {Object()->Name()});
        // The fallback is stored, so the warning is not repeated on each later call.
        TargetRect = Object();
    }
    return TargetRect;
}

void ImageAspectCropper::OnCreated() {
    uncroppedImagePreset_ = !UncroppedImage.isEmpty();
    if (uncroppedImagePreset_ && GetScene()) {
        uncroppedImage_ = GetScene()->GetResources().LoadTexture(UncroppedImage);
    }
    awoken_ = true;
}

void ImageAspectCropper::OnShown() {
    if (!initialized_) {
        Initialise();
    }
}

bool ImageAspectCropper::Initialise() {
    widgets::Picture* target = Target();
    // Nothing has been changed or connected at this point, so a first attempt that fails here is
    // simply repeated at the next show.
    if (!target || !uncroppedImage_ || uncroppedImage_->IsNull()) {
        return false;
    }
    scene::SceneObject* rect = ResolvedTargetRect();
    // Connected once and kept through Reset, so after a reset a resize can initialise again as
    // well as a show.
    if (!resizeWatch_) {
        // Sizes announce their changes, so the crop follows without polling every frame.
        resizeWatch_ = connect(rect, &scene::SceneObject::rectChanged, this, &ImageAspectCropper::OnTargetResized);
    }
    // Taken before the first crop is shown, and kept, because from then on the target holds this
    // component's picture.
    if (!defaultSprite_) {
        defaultSprite_ = target->GetSprite();
    }
    currentWidth_ = rect->Size().x();
    currentHeight_ = rect->Size().y();
    targetAspect_ = currentHeight_ > 0 ? currentWidth_ / currentHeight_ : 0;
    const QSize pixels = uncroppedImage_->PixelSize();
    uncroppedAspect_ = pixels.height() > 0 ? double(pixels.width()) / pixels.height() : 0;
    ReleaseGenerated();
    // Equal proportions need no copy: a 400 by 200 target and a 1000 by 500 source are both 2.0. A
    // rectangle without a size also gets the whole source, until a resize gives it one.
    if (targetAspect_ != uncroppedAspect_ && currentWidth_ > 0 && currentHeight_ > 0) {
        Generate();
    } else {
        croppedImage_ = uncroppedImage_;
        Show(*uncroppedImage_);
    }
    initialized_ = true;
    return true;
}

void ImageAspectCropper::OnTargetResized() {
    if (!initialized_) {
        Initialise();
        return;
    }
    const QPointF size = ResolvedTargetRect()->Size();
    if (size.x() == currentWidth_ && size.y() == currentHeight_) {
        return;
    }
    // Stored even when the size is zero, so that going from 300 to 0 and back to 300 counts as a
    // change and cuts again.
    currentWidth_ = size.x();
    currentHeight_ = size.y();
    if (currentWidth_ <= 0 || currentHeight_ <= 0) {
        return;  // the target keeps its picture until it has a size again
    }
    targetAspect_ = currentWidth_ / currentHeight_;
    ReleaseGenerated();
    Generate();
}

void ImageAspectCropper::Generate() {
    const auto horizontal = HorizontalCrop;
    const auto vertical = VerticalCrop;
    // The properties accept any integer and cast it unchecked, so the range is tested here, before
    // cutting.
    if (HorizontalCropValue() < 0 || HorizontalCropValue() > 2) {
        Debug::LogError(QStringLiteral("Unknown horizontal cropping mode!"));
    }
    if (VerticalCropValue() < 0 || VerticalCropValue() > 2) {
        Debug::LogError(QStringLiteral("Unknown vertiacl cropping mode!"));
    }
    const QImage source = uncroppedImage_->Image();
    const std::optional<PixelRect> cut =
        AspectRatioFit::CropPixels(targetAspect_, source.width(), source.height(), horizontal, vertical);
    if (!cut) {
        return;  // a mode outside the list leaves the picture shown
    }
    // The cut counts rows from the bottom; the image's rows count from the top.
    const QRect fromTop(cut->x, source.height() - cut->y - cut->height, cut->width, cut->height);
    // For a source 800 rows high, a cut at y 0 with height 600 starts at image row 200.
    const scene::Texture cropped(source.copy(fromTop).convertToFormat(QImage::Format_ARGB32));
    AddReference(cropped);
    croppedImage_ = cropped;
    generated_ = true;
    Show(cropped);
}

void ImageAspectCropper::Show(const scene::Texture& texture) {
    if (widgets::Picture* target = Target()) {
        target->SetTexture(texture);
    }
}

void ImageAspectCropper::ReleaseGenerated() {
    if (generated_ && croppedImage_) {
        // Needs the old copy, so callers must run this before they overwrite or clear
        // croppedImage_.
        RemoveReference(*croppedImage_);
    }
    generated_ = false;
}

// Only swaps the source and shows nothing itself. For the next show to crop it, call Reset first:
// an initialised component ignores OnShown, and a Reset made afterwards would drop this texture
// again.
void ImageAspectCropper::SetUncroppedImage(const scene::Texture& texture) {
    if (uncroppedImage_ && !uncroppedImagePreset_) {
        RemoveReference(*uncroppedImage_);
    }
    uncroppedImagePreset_ = false;
    uncroppedImage_ = texture;
    AddReference(texture);
}

void ImageAspectCropper::Reset() {
    // A source from the template stays for the next crop; one given at run time is dropped and has
    // to be given again.
    if (uncroppedImage_ && !uncroppedImagePreset_) {
        RemoveReference(*uncroppedImage_);
        uncroppedImage_.reset();
    }
    ReleaseGenerated();
    if (widgets::Picture* target = Target()) {
        target->SetSprite(defaultSprite_);
    }
    croppedImage_.reset();
    initialized_ = false;
}

void ImageAspectCropper::OnDestroying() {
    disconnect(resizeWatch_);
    ReleaseGenerated();
    if (uncroppedImage_ && !uncroppedImagePreset_) {
        RemoveReference(*uncroppedImage_);
    }
}

}  // namespace varnholm
