#include "ui/controls/NetworkImageView.h"

#include "shell/util/Debug.h"

#include "platform/scene/SceneObject.h"

#include <QPointer>

namespace varnholm {

GraphicAspectRatioFitter* NetworkImageView::Target() {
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
            if (!self) {
                emitter.OnCompleted();
                return {};
            }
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
                        self->LoadImage(scene::Texture(*image), url);
                        self->generation_ = generation;
                    }
                },
                [self, url, emitter, generation](rx::Error error) {
                    if (self && generation == self->generation_) {
                        QString message;
                        try {
                            std::rethrow_exception(error);
                        } catch (const std::exception& e) {
                            message = QString::fromUtf8(e.what());
                        } catch (...) {
                        }
                        Debug::LogErrorFormat(
                            QStringLiteral("NetworkImageView LoadImageFromURL: Failed to load image from "
                                           "URL {0} with error: {1}"),
                            {url, message});
                        self->SetDefaultTexture();
                    }
                    emitter.OnError(error);
                },
                [self, emitter] {
                    emitter.OnNext(self ? self->loadedTexture_ : std::nullopt);
                    emitter.OnCompleted();
                });
        });
}

void NetworkImageView::LoadImage(const scene::Texture& texture, std::optional<QString> url) {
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
