/*
 * Fades the target in on scroll bar movement and out again after rest. Each movement stamps the
 * time, and a per-frame watch compares that stamp with the clock until it starts the fade-out and
 * ends itself.
 */
#include "ui/behaviours/ScrollBarHider.h"

#include "ui/controls/ColorFade.h"

#include "platform/scene/FrameLoop.h"
#include "platform/scene/Scene.h"
#include "platform/time/Clock.h"
#include "platform/widgets/Scrollbar.h"

#include <chrono>

namespace varnholm {

double ScrollBarHider::Now() const {
    return GetScene() ? std::chrono::duration<double>(GetScene()->GetClock().Elapsed()).count() : 0;
}

void ScrollBarHider::OnCreated() {
    // Must be read before the fade below makes the target transparent, or the alpha to return to
    // would be lost.
    visibleAlpha_ = target_->Color().alphaF();
    Fade(0, 0);
    if (auto* scrollbar = GetComponent<widgets::Scrollbar>()) {
        movement_ = scrollbar->ValueChanged().Subscribe([this](const double&) { Moved(); });
    }
}

void ScrollBarHider::Moved() {
    lastMovement_ = Now();
    if (!visible_) {
        Fade(visibleAlpha_, FadeInSeconds);
    }
    // Only a shown bar needs the frames that watch for its rest.
    if (watch_.IsDisposed() && GetScene()) {
        watch_ = GetScene()->Frames().EveryFrame([this](const scene::FrameInfo&) {
            // Movements at 2.0 and 2.5 seconds share one watch, and the bar starts to fade on the
            // first frame after 3.5.
            if (visible_ && Now() - lastMovement_ > RestSeconds) {
                watch_.Dispose();
                Fade(0, FadeOutSeconds);
            }
        });
    }
}

void ScrollBarHider::Fade(double alpha, double seconds) {
    // Tells where the fade is heading, so a movement during the fade-out already starts a new
    // fade-in.
    visible_ = alpha > 0;
    QColor color = target_->Color();
    color.setAlphaF(static_cast<float>(alpha));
    fade_ = ColorFade::Run(target_, {{color, seconds}});
}

void ScrollBarHider::OnDestroying() {
    fade_.Dispose();
    watch_.Dispose();
    movement_.Dispose();
}

}  // namespace varnholm
