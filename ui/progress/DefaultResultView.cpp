/*
 * Plays a result view's entrance as one tween sequence and reports its progress through an
 * observable. TransitionIn resets the look, combines the mask tween with two FadeIn tweens, and
 * feeds a subject from the sequence's update and completion callbacks. Both transitions first
 * clear playing_, which holds what the previous entrance registered. TransitionOut hides the view
 * without animating.
 */
#include "ui/progress/DefaultResultView.h"

#include "ui/controls/ControlTexts.h"

#include "shell/screens/TransitionLibrary.h"

#include "platform/rx/Subject.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/ValueTween.h"
#include "shell/util/AsyncUtils.h"

#include <QPointer>

namespace varnholm {
namespace {

// Fades from the graphic's current alpha to 1 in half a second. The QPointer becomes null if the
// widget is destroyed first, and the setter then does nothing.
std::shared_ptr<tween::Tween> FadeIn(widgets::Graphic* graphic) {
    const QPointer<widgets::Graphic> target(graphic);
    auto fade = tween::To<double>([target] { return target ? double(target->Color().alphaF()) : 0.0; },
                                  [target](const double& alpha) {
                                      if (target) {
                                          QColor color = target->Color();
                                          color.setAlphaF(static_cast<float>(alpha));
                                          target->SetColor(color);
                                      }
                                  },
                                  1.0, tween::Seconds(0.5));
    return fade;
}

}  // namespace

void DefaultResultView::SetTitleTextKey(const QString& key) {
    titleKey_ = key;
    titleText_->SetText(ControlTexts::Translate(key));
}

void DefaultResultView::SetDescriptionTextKey(const QString& key) {
    descriptionKey_ = key;
    descriptionText_->SetText(ControlTexts::Translate(key));
}

rx::Observable<TransitionArgs> DefaultResultView::TransitionIn() {
    playing_.Clear();
    // The full mask and invisible texts must be set before the view is activated, or a repeated
    // entrance could show the end state of the last one.
    iconMask_->SetFillAmount(1);
    for (widgets::TextElement* text : {titleText_, descriptionText_}) {
        QColor color = text->Color();
        color.setAlphaF(0);
        text->SetColor(color);
    }
    if (activateFirst_) {
        Object()->SetActive(true);
    }
    const QPointer<widgets::Picture> mask(iconMask_);
    // The mask runs from 0 to 0.7 s and both fades from 0.2 s to 0.2 + 0.5 = 0.7 s, so all three
    // end together.
    auto reveal = tween::MakeSequence();
    reveal
        ->Append(tween::To<double>([mask] { return mask ? mask->FillAmount() : 0.0; },
                                   [mask](const double& amount) {
                                       if (mask) {
                                           mask->SetFillAmount(amount);
                                       }
                                   },
                                   0.0, tween::Seconds(MaskSeconds)))
        .Insert(tween::Seconds(0.2), FadeIn(titleText_))
        .Insert(tween::Seconds(0.2), FadeIn(descriptionText_));
    auto progress = std::make_shared<rx::Subject<TransitionArgs>>();
    TransitionArgs args;
    // The sequence keeps this callback, so a strong pointer to the sequence in here would make it
    // own itself.
    reveal->OnUpdate([reveal = std::weak_ptr(reveal), progress, args]() mutable {
        if (const auto running = reveal.lock()) {
            args.progress = running->ElapsedPercentage();
            progress->OnNext(args);
        }
    });
    reveal->OnComplete([progress] { progress->OnCompleted(); });
    (void)AsyncUtils::Play(reveal, playing_);
    if (!activateFirst_) {
        Object()->SetActive(true);
    }
    return progress->AsObservable();
}

rx::Observable<TransitionArgs> DefaultResultView::TransitionOut() {
    playing_.Clear();
    Object()->SetActive(false);
    return TransitionLibrary::ImmediateTransition();
}

}  // namespace varnholm
