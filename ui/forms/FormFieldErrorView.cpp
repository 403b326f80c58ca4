/*
 * Shows and hides a field's error message with tweens. SetValidationResult() is the way in: it
 * writes the text and starts TransitionIn() or TransitionOut() where needed, which both lead
 * through Animate() unless only the icon has to fade in. The container's active flag doubles as
 * the record of whether the message is open, and running_ holds the animations, so Reset() can
 * drop them before it puts the closed state in place.
 */
#include "ui/forms/FormFieldErrorView.h"

#include "ui/controls/ControlTexts.h"
#include "ui/popups/PopupTweens.h"

#include "shell/screens/TransitionLibrary.h"
#include "shell/util/Debug.h"

#include "platform/rx/Subject.h"
#include "platform/text/Format.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/ValueTween.h"
#include "shell/util/AsyncUtils.h"

#include <QPointer>

namespace varnholm {

void FormFieldErrorView::Initialize() {
    if (initialized_) {
        return;
    }
    // Set before the template check, so a missing container or text is logged once, not again with
    // each result. The guard is needed because both OnCreated() and SetValidationResult() call
    // this, in either order.
    initialized_ = true;
    if (!container_ || !text_) {
        Debug::LogError(
            QStringLiteral("FormFieldErrorView Initialize: the error text container template is missing, "
                           "so the view cannot be initialised."));
        return;
    }
    if (graphics_) {
        graphicsGroup_ = graphics_->GetComponent<scene::CanvasGroup>();
        if (!graphicsGroup_) {
            Debug::LogErrorFormat(QStringLiteral("Couldn't find a CanvasGroup in {0}"), {graphics_->Name()});
        }
        if (auto* info = graphics_->GetComponentInChildren<widgets::Button>(true)) {
            infoTap_ = info->Clicked().Subscribe([this](const rx::Unit&) { ToggleText(); });
        }
    }
    Reset();
}

bool FormFieldErrorView::IsVisible() const {
    if (!showErrorGraphics_) {
        return IsTextOpen();
    }
    if (!graphicsGroup_) {
        Debug::LogErrorFormat(QStringLiteral("No errorGraphicsCanvasGroup set in {0}"), {Object()->Name()});
        return false;
    }
    return graphicsGroup_->Alpha() > 0;
}

void FormFieldErrorView::SetValidationResult(const FormFieldValidationResult::Ptr& result) {
    Initialize();
    if (!result || result->IsValid()) {
        (void)TransitionOut();
        return;
    }
    // A missing translation becomes an empty string, on which ErrorMessage() falls back to the
    // key. The text is written before the view opens, so it unfolds with the new message.
    text_->SetText(result->ErrorMessage(
        [](const QString& key) { return ControlTexts::Package().Text(key).value_or(QString()); },
        [](const QString& format, const QStringList& parameters) { return text::FormatList(format, parameters); }));
    if (!IsTextOpen()) {
        (void)TransitionIn();
    }
}

void FormFieldErrorView::ShowText(double openness) {
    // Scale and reserved height move together: with a minimum height of 30, openness 0.5 reserves
    // 15.
    text_->Object()->SetLocalScale({1, openness});
    if (layout_) {
        layout_->SetMinHeight(minimumHeight_ * openness);
    }
}

void FormFieldErrorView::Reset() {
    running_.Clear();
    // A dropped animation may never reach its completion handler, which would leave ToggleText()
    // blocked.
    textMoving_ = false;
    if (container_ && text_) {
        ShowText(0);
        container_->SetActive(false);
    }
    if (graphicsGroup_) {
        graphicsGroup_->SetAlpha(0);
        graphicsGroup_->SetInteractable(false);
        graphicsGroup_->SetBlocksRaycasts(false);
    }
}

rx::Observable<TransitionArgs> FormFieldErrorView::Animate(bool open, bool fadeGraphics, std::function<void()> done) {
    // The view can be destroyed while the tween runs, so the callbacks check this pointer first.
    const QPointer<FormFieldErrorView> self(this);
    auto sequence = tween::MakeSequence();
    auto text = tween::To<double>([self] { return self ? self->text_->Object()->LocalScale().y() : 0.0; },
                                  [self](const double& openness) {
                                      if (self) {
                                          self->ShowText(openness);
                                      }
                                  },
                                  open ? 1.0 : 0.0, tween::Seconds(TextSeconds));
    sequence->Append(text);
    if (fadeGraphics && graphicsGroup_) {
        sequence->Join(CanvasGroupExtensions::AlphaTo(graphicsGroup_, open ? 1 : 0, GraphicsSeconds));
    }
    auto progress = std::make_shared<rx::Subject<TransitionArgs>>();
    // The sequence owns this callback; a shared pointer to itself in here would keep it alive for
    // good.
    sequence->OnUpdate([weak = std::weak_ptr(sequence), progress] {
        if (const auto running = weak.lock()) {
            TransitionArgs args;
            args.progress = running->ElapsedPercentage();
            progress->OnNext(args);
        }
    });
    sequence->OnComplete([progress, done = std::move(done)] {
        // done runs before completion is published, so whoever waits for the end finds the final
        // state in place.
        if (done) {
            done();
        }
        progress->OnCompleted();
    });
    (void)AsyncUtils::Play(sequence, running_);
    return progress->AsObservable();
}

rx::Observable<TransitionArgs> FormFieldErrorView::TransitionIn() {
    Reset();
    if (GraphicsMode() && graphicsGroup_) {
        // Only the icon comes; the message waits for a tap on it.
        auto fade = CanvasGroupExtensions::AlphaTo(graphicsGroup_, 1, GraphicsSeconds);
        // The icon takes taps only once it is fully visible; Reset() switched them off.
        fade->OnComplete([group = scene::ScenePtr<scene::CanvasGroup>(graphicsGroup_)] {
            if (group) {
                group->SetInteractable(true);
                group->SetBlocksRaycasts(true);
            }
        });
        (void)AsyncUtils::Play(fade, running_);
        return TransitionLibrary::ImmediateTransition();
    }
    container_->SetActive(true);
    return Animate(true, false, {});
}

rx::Observable<TransitionArgs> FormFieldErrorView::TransitionOut() {
    // The container stays active until the fold has ended; Reset() then deactivates it.
    return Animate(false, GraphicsMode(), [self = QPointer<FormFieldErrorView>(this)] {
        if (self) {
            self->Reset();
        }
    });
}

void FormFieldErrorView::ToggleText() {
    if (textMoving_) {
        return;
    }
    textMoving_ = true;
    // Read before SetActive(true), which changes what IsTextOpen() returns.
    const bool open = !IsTextOpen();
    container_->SetActive(true);
    (void)Animate(open, false, [self = QPointer<FormFieldErrorView>(this), open] {
        if (self) {
            self->textMoving_ = false;
            self->container_->SetActive(open);
        }
    });
}

}  // namespace varnholm
