/*
 * Compares the input's text with the last reported one on each frame while a change is pending. A
 * text change starts the frames, Tick counts the interval down and reports, and the frames stop
 * once nothing is unreported.
 */
#include "ui/behaviours/LiveSearch.h"

#include "platform/scene/FrameLoop.h"
#include "platform/scene/Scene.h"
#include "platform/time/Clock.h"

#include <chrono>

namespace varnholm {

void LiveSearch::OnCreated() {
    input_ = GetComponent<widgets::InputField>();
    if (!input_) {
        return;
    }
    // The text present at creation counts as reported, so it is not announced by itself.
    lastReported_ = input_->Text();
    countdown_ = interval_;
    // Any change of the text, typed or set, starts the frames that count down to the report.
    typing_ = connect(input_, &widgets::InputField::textChanged, this, [this] {
        if (frames_.IsDisposed() && GetScene()) {
            frames_ =
                GetScene()->Frames().EveryFrame([this](const scene::FrameInfo& frame) { Tick(frame.deltaSeconds); });
        }
    });
}

double LiveSearch::Now() const {
    return GetScene() ? std::chrono::duration<double>(GetScene()->GetClock().Elapsed()).count() : 0;
}

void LiveSearch::Tick(double seconds) {
    const QString text = input_->Text();
    if (text == lastReported_) {
        frames_.Dispose();
        return;
    }
    // With an interval of 0.8 and frames of 0.3 seconds, the countdown runs 0.5, 0.2, -0.1 and the
    // third frame reports.
    countdown_ -= seconds;
    if (countdown_ > 0) {
        return;
    }
    lastReported_ = text;
    countdown_ = interval_;
    onValueChange_.OnNext(text);
}

void LiveSearch::OnDestroying() {
    frames_.Dispose();
    disconnect(typing_);
}

}  // namespace varnholm
