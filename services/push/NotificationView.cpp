/*
 * Fades one in-app banner in and out, reports when it has closed, and wraps it for the
 * notification display in an adapter that checks the view still exists. Init resets the banner for
 * a new notification; TransitionIn and TransitionOut both build on Fade, which starts its tween
 * only when subscribed. Close subscribes to the fade-out and, when that completes, marks the
 * banner closed and fires the close stream. Init replaces that stream, so CloseStream has to be
 * taken after it.
 */
#include "services/push/NotificationView.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/ScenePtr.h"
#include "platform/tween/TweenManager.h"
#include "shell/navigation/ViewManager.h"
#include "shell/util/AsyncUtils.h"
#include "shell/util/RunningTweens.h"

namespace varnholm {
namespace {

double GameTime() {
    const auto manager = ViewManager::Instance();
    return manager ? manager->GameTime() : 0.0;
}

/// Drives a NotificationView for the display, for as long as the view exists.
class ViewBanner final : public INotificationBanner {
public:
    explicit ViewBanner(NotificationView* view) : view_(view) {}

    void Init(const QString& title, const QString& content, std::function<void()> openAction) override {
        if (view_) {
            view_->Init(title, content, std::move(openAction));
        }
    }
    void SetActive(bool active) override {
        if (view_ && view_->Object()) {
            view_->Object()->SetActive(active);
        }
    }
    // With the view gone, a transition completes at once without a value, so whoever waits for its
    // end goes on.
    rx::Observable<TransitionArgs> TransitionIn() override { return view_ ? view_->TransitionIn() : Ended(); }
    rx::Observable<TransitionArgs> TransitionOut() override { return view_ ? view_->TransitionOut() : Ended(); }
    // Unlike the transitions, the stream of a vanished view neither fires nor completes: a lost
    // view is not reported as closed.
    rx::Observable<rx::Unit> CloseStream() override {
        return view_ ? view_->CloseStream()
                     : rx::Observable<rx::Unit>::Create([](rx::Emitter<rx::Unit>) { return rx::Disposable(); });
    }
    void Destroy() override {
        if (view_ && view_->Object()) {
            view_->Object()->Destroy();
        }
    }

private:
    static rx::Observable<TransitionArgs> Ended() {
        return rx::Observable<TransitionArgs>::Create([](rx::Emitter<TransitionArgs> out) {
            out.OnCompleted();
            return rx::Disposable();
        });
    }
    scene::ScenePtr<NotificationView> view_;
};

}  // namespace

std::shared_ptr<INotificationBanner> NotificationView::AsBanner(NotificationView* view) {
    return std::make_shared<ViewBanner>(view);
}

void NotificationView::OnCreated() {
    _closeButton->Clicked().Subscribe(wiring_, [this](const rx::Unit&) { Close(); });
}

void NotificationView::OnDestroying() {
    wiring_.Dispose();
    openTap_.Dispose();
    closing_.Dispose();
}

void NotificationView::Init(const QString& title, const QString& content, std::function<void()> openAction) {
    // Starts transparent, so the new texts are not visible before the fade-in.
    _canvasGroup->SetAlpha(0);
    _titleText->SetText(title);  // texts from outside stay plain text
    _contentText->SetText(content);
    _closed = false;
    // A completed subject cannot fire again, so each Init needs a fresh one; subscribers of the
    // former stream do not hear this banner close.
    _closeStream = std::make_shared<rx::Subject<rx::Unit>>();
    // Drops the tap action of the previous notification, which would otherwise still run if this
    // one has no action.
    openTap_.Set({});
    if (openAction) {
        openTap_.Set(_openButton->Clicked().Subscribe([this, openAction](const rx::Unit&) {
            Close();
            openAction();  // the fade-out and the action start together
        }));
    }
}

// The close result comes from the completion of the fade-out, so CloseStream fires after the
// object has been set inactive.
void NotificationView::Close() {
    closing_.Set(TransitionOut().Subscribe([](const TransitionArgs&) {}, [](rx::Error) {},
                                           [this] {
                                               _closed = true;
                                               // The local copy keeps the subject alive through
                                               // both calls, even if a handler of OnNext calls Init
                                               // and replaces the member.
                                               const auto stream = _closeStream;
                                               stream->OnNext({});
                                               stream->OnCompleted();
                                           }));
}

rx::Observable<TransitionArgs> NotificationView::TransitionIn() {
    const scene::ScenePtr<NotificationView> self(this);
    return Fade(
        0, 1,
        [self] {
            if (self) {
                self->Object()->SetActive(true);
                // No input while fading in; the finish step turns it on once the banner is fully
                // visible.
                self->_canvasGroup->SetInteractable(false);
            }
        },
        [self] {
            if (self) {
                self->_canvasGroup->SetInteractable(true);
                self->_canvasGroup->SetBlocksRaycasts(true);
            }
        });
}

rx::Observable<TransitionArgs> NotificationView::TransitionOut() {
    // Once Close has finished, a further fade-out would show the banner again from alpha 1. This
    // branch reports progress 1 and completes instead.
    if (_closed) {
        return rx::Observable<TransitionArgs>::Create([](rx::Emitter<TransitionArgs> out) {
            TransitionArgs args;
            args.progress = 1;
            out.OnNext(args);
            out.OnCompleted();
            return rx::Disposable();
        });
    }
    const scene::ScenePtr<NotificationView> self(this);
    return Fade(
        1, 0,
        [self] {
            if (self) {
                // Input goes off before the fade starts, so a half-faded banner takes no second
                // tap and does not cover what lies under it.
                self->_canvasGroup->SetInteractable(false);
                self->_canvasGroup->SetBlocksRaycasts(false);
            }
        },
        [self] {
            if (self) {
                self->Object()->SetActive(false);
            }
        });
}

rx::Observable<TransitionArgs> NotificationView::Fade(double from, double to, std::function<void()> begin,
                                                      std::function<void()> finish) {
    const scene::ScenePtr<scene::CanvasGroup> group(_canvasGroup);
    return rx::Observable<TransitionArgs>::Create([group, from, to, begin, finish](rx::Emitter<TransitionArgs> out) {
        auto args = std::make_shared<TransitionArgs>();
        // The end is announced in game time: a fade begun at 12.0 with FadeSeconds 0.5 finishes at
        // 12.5.
        args->SetFinishedTime(GameTime() + FadeSeconds);
        if (const auto manager = ViewManager::Instance()) {
            manager->AddTransition(args->finishedTime());
        }
        const auto fade = CanvasGroupExtensions::AlphaTo(group.get(), to, FadeSeconds);
        fade->SetFrom(from);
        // The tween stores its update callback, so a strong pointer inside it would form a cycle
        // and keep the tween alive.
        const std::weak_ptr<tween::Tween> weak = fade;
        fade->OnPlay(begin);
        fade->OnUpdate([out, args, weak] {
            if (const auto running = weak.lock()) {
                args->progress = running->ElapsedPercentage();
            }
            out.OnNext(*args);
        });
        fade->OnComplete([out, args, finish] {
            args->progress = 1;
            // The end state is applied before completion is reported, so Close's handler already
            // finds the object inactive.
            finish();
            out.OnCompleted();
        });
        const auto tweens = RunningTweens();
        if (!tweens) {
            // Without a tween runner the begin step is called by hand, so that it still comes
            // before the finish step.
            begin();
            fade->Complete();  // nothing animates here: the end state at once
            return rx::Disposable();
        }
        return tweens->Play(fade);
    });
}

}  // namespace varnholm
