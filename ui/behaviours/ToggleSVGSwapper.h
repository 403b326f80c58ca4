#pragma once

#include "platform/rx/Disposable.h"
#include "platform/scene/Component.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/Toggle.h"

namespace varnholm {

/// A toggle that shows one picture while on and another while off. The pictures are left as the
/// template set them until the toggle first changes.
class ToggleSVGSwapper : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::Graphic* onPicture MEMBER onPicture_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::Graphic* offPicture MEMBER offPicture_ REQUIRED)

protected:
    void OnStarted() override {
        if (auto* toggle = GetComponent<widgets::Toggle>()) {
            toggle->ValueChanged().Subscribe(life_, [this](const bool& on) {
                onPicture_->SetEnabled(on);
                offPicture_->SetEnabled(!on);
            });
        }
    }
    void OnDestroying() override { life_.Dispose(); }

private:
    widgets::Graphic* onPicture_ = nullptr;
    widgets::Graphic* offPicture_ = nullptr;
    rx::CompositeDisposable life_;
};

}  // namespace varnholm
