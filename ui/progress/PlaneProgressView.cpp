/*
 * Fades a view's canvas group in or out and reports each step as transition progress. Both
 * transitions act on the view at once, then return the observable built by Fade, whose animation
 * starts only when someone subscribes. The last frame of the fade either enables taps or
 * deactivates the object.
 */
#include "ui/progress/PlaneProgressView.h"

#include "platform/scene/FrameLoop.h"
#include "platform/scene/Scene.h"
#include "platform/time/Clock.h"

#include <QPointer>

#include <chrono>
#include <memory>

namespace varnholm {

scene::CanvasGroup* PlaneProgressView::Group() {
    if (!_canvasGroup) {
        _canvasGroup = GetComponent<scene::CanvasGroup>();
    }
    return _canvasGroup;
}

rx::Observable<TransitionArgs> PlaneProgressView::TransitionIn() {
    Object()->SetActive(true);
    return Fade(1, true);
}

rx::Observable<TransitionArgs> PlaneProgressView::TransitionOut() {
    if (scene::CanvasGroup* group = Group()) {
        group->SetInteractable(false);
    }
    return Fade(0, false);
}

rx::Observable<TransitionArgs> PlaneProgressView::Fade(double to, bool showing) {
    // The subscription or a later frame may come after the view is gone; the guarded pointer lets
    // both complete instead of touching it.
    QPointer<PlaneProgressView> self(this);
    return rx::Observable<TransitionArgs>::Create(
        [self, to, showing](rx::Emitter<TransitionArgs> out) -> rx::Disposable {
            scene::Scene* scene = self ? self->GetScene() : nullptr;
            scene::CanvasGroup* group = self ? self->Group() : nullptr;
            if (!scene || !group) {
                out.OnCompleted();
                return {};
            }
            auto seconds = [scene] { return std::chrono::duration<double>(scene->GetClock().Elapsed()).count(); };
            const double start = seconds();
            // A fade out starts from the current alpha, so interrupting a fade in causes no jump.
            // From 0.6, halfway through, it gives 0.6 + (0 - 0.6) * 0.5 = 0.3.
            const double from = showing ? 0 : group->Alpha();
            group->SetAlpha(from);
            auto args = std::make_shared<TransitionArgs>();
            args->SetFinishedTime(start + FadeSeconds);
            // The handle is shared so that the frame callback can end its own subscription and the
            // subscriber can cancel the same one.
            auto frames = std::make_shared<rx::Disposable>();
            *frames = scene->Frames().EveryFrame([=](const scene::FrameInfo&) {
                if (!self) {
                    frames->Dispose();
                    out.OnCompleted();
                    return;
                }
                // Capped at 1, so a late frame lands exactly on the target alpha.
                const double t = std::min(1.0, (seconds() - start) / FadeSeconds);
                group->SetAlpha(from + (to - from) * t);
                args->progress = t;
                out.OnNext(*args);
                if (t < 1) {
                    return;
                }
                frames->Dispose();
                if (showing) {
                    group->SetInteractable(true);
                } else {
                    self->Object()->SetActive(false);
                }
                out.OnCompleted();
            });
            return rx::Disposable([frames] { frames->Dispose(); });
        });
}

}  // namespace varnholm
