/*
 * Downloads a picture, shows it through an aspect ratio fitter and remembers the texture with its
 * address. LoadImageFromURL answers from that memory when it can; otherwise it runs the injected
 * loader, whose callbacks end in LoadImage or SetDefaultTexture. A generation number, raised by
 * each started load, by LoadImage and by Reset, tells late answers from current ones.
 */
#include "ui/controls/NetworkImageView.h"

#include "shell/util/Debug.h"

#include "platform/scene/SceneObject.h"
#include "services/session/ErrorText.h"

#include <QPointer>

#include <stdexcept>

namespace varnholm {

NetworkImageView::ImageFormat NetworkImageView::GetImageFormat(const std::optional<QByteArray>& imageData) {
    if (!imageData) {
        Debug::LogWarning(QStringLiteral("NetworkImageView GetImageFormat: Null imageData"));
        return ImageFormat::OTHER;
    }
    // Four bytes are the minimum because the PNG test below reads index 3.
    if (imageData->size() < 4) {
        throw std::invalid_argument("NetworkImageView GetImageFormat: too few bytes to tell the format");
    }
    // Read as unsigned, because where char is signed a 0xFF byte would compare as -1 and never
    // match.
    const auto byte = [&imageData](int i) { return static_cast<unsigned char>(imageData->at(i)); };
    if (byte(0) == 0xFF && byte(1) == 0xD8 && byte(2) == 0xFF) {
        return ImageFormat::JPEG;
    }
    if (byte(0) == 0x89 && byte(1) == 0x50 && byte(2) == 0x4E && byte(3) == 0x47) {
        return ImageFormat::PNG;
    }
    return ImageFormat::OTHER;
}

NetworkImageView::TextureCompression NetworkImageView::GetCompressionForImageFormat(ImageFormat imageFormat,
                                                                                    bool deviceSupportsDxt) {
    switch (imageFormat) {
    // PNG may carry transparency and gets a format with a full alpha channel; JPEG has none, so
    // DXT1 or RGB24 is enough. Any other format ends in RGBA32, whatever the device supports.
    case ImageFormat::PNG: return deviceSupportsDxt ? TextureCompression::DXT5 : TextureCompression::RGBA32;
    case ImageFormat::JPEG: return deviceSupportsDxt ? TextureCompression::DXT1 : TextureCompression::RGB24;
    case ImageFormat::OTHER: break;
    }
    return TextureCompression::RGBA32;
}

GraphicAspectRatioFitter* NetworkImageView::Target() {
    // Without a target set as a property, the fitter on the same object is looked up on first use
    // and kept. A failed lookup is repeated on the next call, and callers must test for null.
    if (!target_ && Object()) {
        target_ = Object()->GetComponent<GraphicAspectRatioFitter>();
    }
    return target_;
}

void NetworkImageView::OnCreated() {
    if (setDefaultTextureOnAwake_ && !defaultTexture_.isEmpty()) {
        SetDefaultTexture();
    }
}

rx::Observable<std::optional<scene::Texture>> NetworkImageView::LoadImageFromURL(const QString& url,
                                                                                 bool destroyExistingTexture) {
    QPointer<NetworkImageView> self(this);
    return rx::Observable<std::optional<scene::Texture>>::Create(
        [self, url, destroyExistingTexture](rx::Emitter<std::optional<scene::Texture>> emitter) -> rx::Disposable {
            // This body runs at each subscription, not when the observable is made, so the view
            // may already be gone.
            if (!self) {
                emitter.OnCompleted();
                return {};
            }
            // Only a texture stored with a non-empty address can match, so one given to LoadImage
            // without an address is never reused here.
            if (self->loadedTexture_ && self->loadedUrl_ && !self->loadedUrl_->isEmpty() && *self->loadedUrl_ == url) {
                emitter.OnNext(self->loadedTexture_);
                emitter.OnCompleted();
                return {};
            }
            if (!self->loader_) {
                self->SetDefaultTexture();
                emitter.OnNext(std::nullopt);
                emitter.OnCompleted();
                return {};
            }
            // If this load takes number 4 and Reset then raises the counter to 5, the answer to 4
            // no longer touches the picture.
            const std::uint64_t generation = ++self->generation_;
            (void)destroyExistingTexture;  // textures are shared values here; the last holder frees one
            return self->loader_(url).Subscribe(
                [self, url, generation](const std::optional<QImage>& image) {
                    if (!self || generation != self->generation_) {
                        return;  // superseded by a newer load, LoadImage or Reset
                    }
                    if (!image || image->isNull()) {
                        self->SetDefaultTexture();
                    } else {
                        Debug::LogFormat(QStringLiteral("Applying downloaded texture from: {0}"), {url});
                        self->LoadImage(scene::Texture(*image), url);
                        // LoadImage has just raised the counter, which would make this load look
                        // superseded. Putting its own number back lets a later error from the same
                        // load still be logged and bring the default picture.
                        self->generation_ = generation;
                    }
                },
                [self, url, emitter, generation](rx::Error error) {
                    if (self && generation == self->generation_) {
                        Debug::LogErrorFormat(
                            QStringLiteral("NetworkImageView LoadImageFromURL: Failed to load image from "
                                           "URL {0} with error: {1}"),
                            {url, ErrorText(error)});
                        self->SetDefaultTexture();
                    }
                    // Passed on even for a superseded load; only the log entry and the default
                    // picture depend on the generation.
                    emitter.OnError(error);
                },
                [self, emitter] {
                    // Reports what the view holds at this moment, which after a superseded load
                    // may belong to another address.
                    emitter.OnNext(self ? self->loadedTexture_ : std::nullopt);
                    emitter.OnCompleted();
                });
        });
}

void NetworkImageView::LoadImage(const scene::Texture& texture, std::optional<QString> url) {
    // Raised first, so that a download still running cannot replace this texture later.
    ++generation_;
    if (GraphicAspectRatioFitter* fitter = Target()) {
        fitter->SetUncroppedTexture(texture);
    }
    loadedTexture_ = texture;
    loadedUrl_ = std::move(url);
}

void NetworkImageView::Reset(bool destroyTexture) {
    ++generation_;
    if (GraphicAspectRatioFitter* fitter = Target()) {
        fitter->Reset(destroyTexture);
    }
    loadedTexture_.reset();
    loadedUrl_.reset();
    SetDefaultTexture();
}

// Leaves the generation alone, so a running load can still replace the default picture, unlike
// after Reset. Clearing the address makes the next request for it go to the loader again.
void NetworkImageView::SetDefaultTexture() {
    loadedTexture_.reset();
    loadedUrl_.reset();
    if (GraphicAspectRatioFitter* fitter = Target()) {
        fitter->Reset(false);
        if (!defaultTexture_.isEmpty() && fitter->TargetGraphic()) {
            fitter->TargetGraphic()->SetSource(defaultTexture_);
        }
    }
}

}  // namespace varnholm
