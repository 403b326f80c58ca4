/*
 * Rotates through the checkpoints' waiting times, one per display update of the base class. Each
 * update asks NextTickerText for a text and the following index, then either sets the text
 * directly or plays a fold and unfold around the change. Clicks on the header open the forecast
 * through the travel context.
 */
#include "travel/security/TimeViewTravelPresenter.h"

#include "platform/scene/SceneObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/ValueTween.h"
#include "shell/util/Debug.h"
#include "shell/util/RunningTweens.h"
#include "travel/security/WaitingTimes.h"

namespace varnholm {

void TimeViewTravelPresenter::OnCreated() {
    if (_headerButton) {
        headerClicks_ = _headerButton->Clicked().Subscribe([this](const rx::Unit&) { OnHeaderClicked(); });
    }
}

void TimeViewTravelPresenter::OnDestroying() {
    headerClicks_.Dispose();
    flip_.Dispose();
    TimeViewBase::OnDestroying();
}

void TimeViewTravelPresenter::OnHeaderClicked() {
    if (const auto context = RunningTravelContext(); context && context->openSecurityForecast) {
        context->openSecurityForecast();
    }
}

void TimeViewTravelPresenter::UpdateWaitingTimeDisplay(const SecurityQueueList& queues) {
    const auto context = RunningTravelContext();
    if (!context || !_waitingTimeText) {
        return;
    }
    const WaitingTimes::TickerStep step =
        WaitingTimes::NextTickerText(queues, _currentWaitingTimeIndex, context->texts);
    // Stored before any animation, so the rotation advances even if the flip is cut short.
    _currentWaitingTimeIndex = step.nextIndex;
    if (!step.animate) {
        Debug::LogWarning(QStringLiteral("TimeView ChangeWaitingTimeDisplay: No waiting times available"));
    }
    const auto tweens = RunningTweens();
    scene::SceneObject* object = _waitingTimeText->Object();
    // A direct change is used when no checkpoint is known or nothing can animate.
    if (!step.animate || !tweens || !object) {
        // Drops a flip still under way, whose callback could otherwise put its older text over
        // this one.
        flip_.Set(rx::Disposable());
        _waitingTimeText->SetText(step.text);
        if (object) {
            // A flip stopped halfway leaves the text squashed, so the full scale is restored.
            object->SetLocalScale({1, 1});
        }
        return;
    }
    // The text folds away vertically, changes, and unfolds.
    const scene::ScenePtr<scene::SceneObject> target(object);
    // The tween may outlast the widgets, so its callbacks go through scene pointers and check
    // them.
    const scene::ScenePtr<widgets::TextElement> label(_waitingTimeText);
    const auto scaleY = [target](double end) {
        return tween::To<double>([target] { return target ? target->LocalScale().y() : 1.0; },
                                 [target](const double& y) {
                                     if (target) {
                                         target->SetLocalScale({target->LocalScale().x(), y});
                                     }
                                 },
                                 end, tween::Seconds(FlipSeconds));
    };
    auto sequence = tween::MakeSequence();
    // The text changes at height 0, where the swap cannot be seen. Folding and unfolding take 0.2
    // s each, 0.4 s together, well within the 5 s between ticks.
    sequence->Append(scaleY(0)).AppendCallback([label, text = step.text] {
        if (label) {
            label->SetText(text);
        }
    });
    sequence->Append(scaleY(1));
    flip_.Set(tweens->Play(sequence));
}

}  // namespace varnholm
