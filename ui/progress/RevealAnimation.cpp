/*
 * Computes a result screen's reveal as a function of elapsed time, so the opening look is simply
 * the state at time zero. Playing resets that look, then lets a frame callback redraw and report
 * progress until the duration has passed.
 */
#include "ui/progress/RevealAnimation.h"

#include "platform/scene/FrameLoop.h"
#include "platform/scene/Scene.h"
#include "platform/time/Clock.h"
#include "platform/widgets/Picture.h"

#include <algorithm>
#include <chrono>

namespace varnholm {
namespace {

void SetAlpha(widgets::Graphic* graphic, double alpha) {
    if (graphic) {
        QColor color = graphic->Color();
        color.setAlphaF(static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
        graphic->SetColor(color);
    }
}

double Seconds(const Clock& clock) {
    return std::chrono::duration<double>(clock.Elapsed()).count();
}

}  // namespace

void RevealAnimation::ResetLook() {
    running_ = false;
    frames_.Dispose();
    Show(0);
}

void RevealAnimation::Show(double elapsed) {
    if (mask_) {
        mask_->SetFillAmount(1 - std::clamp(elapsed / kDuration, 0.0, 1.0));
    }
    // The texts fade in with an ease-out from 0.2 s over 0.5 s.
    const double t = std::clamp((elapsed - 0.2) / 0.5, 0.0, 1.0);
    // At 0.45 s, t is 0.5 and the texts are at 0.75 alpha, while the mask is still 0.7 full.
    const double eased = 1 - (1 - t) * (1 - t);
    SetAlpha(title_, eased);
    SetAlpha(description_, eased);
}

rx::Observable<TransitionArgs> RevealAnimation::Play(scene::Scene& scene, std::function<void()> onEnd) {
    // The work starts on subscription, not when Play is called. The callbacks use this object and
    // the scene by reference, so both must outlive the run.
    return rx::Observable<TransitionArgs>::Create([this, &scene, onEnd](rx::Emitter<TransitionArgs> emitter) {
        ResetLook();
        running_ = true;
        const double start = Seconds(scene.GetClock());
        TransitionArgs args;
        args.SetFinishedTime(start + kDuration);
        // Sent before the first frame so that a listener knows the finishing time at once: a start
        // at 10 s gives 11.5 s.
        emitter.OnNext(args);
        frames_ =
            scene.Frames().EveryFrame([this, &scene, start, args, emitter, onEnd](const scene::FrameInfo&) mutable {
                const double elapsed = Seconds(scene.GetClock()) - start;
                Show(elapsed);
                args.progress = std::min(1.0, elapsed / kDuration);
                emitter.OnNext(args);
                if (elapsed >= kDuration) {
                    // Cleared before completion is reported, so handlers and onEnd already see
                    // IsRunning() as false.
                    running_ = false;
                    frames_.Dispose();
                    emitter.OnCompleted();
                    if (onEnd) {
                        // The local copy keeps the function alive during the call, even if that
                        // call releases this frame callback and its captures.
                        const auto end = onEnd;
                        end();
                    }
                }
            });
        return rx::Disposable();
    });
}

}  // namespace varnholm
