/*
 * Runs a reusable screen's arrival, departure and return on its scene object and canvas group. The
 * latest stock transition is kept in running_, and each of these movements cancels it before
 * starting or restoring anything, so that two animations do not drive one alpha. The streams
 * handed out relay that transition and add the closing work: a connection check after fading in,
 * deactivation after fading out.
 */
#include "shell/screens/Presenter.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/ScenePtr.h"
#include "shell/binding/TypeName.h"
#include "shell/navigation/ViewManager.h"
#include "shell/util/Debug.h"

namespace varnholm {

std::optional<QString> PresenterBase::AnalyticsName() const {
    if (!_analyticsName.isEmpty()) {
        return _analyticsName;
    }
    // typeid on *this gives the concrete screen's type, not PresenterBase.
    const QString typeName = FullTypeName(typeid(*this));
    Debug::LogErrorFormat(QStringLiteral("Presenter {0} has no analytics name"), {typeName});
    return typeName;
}

TitleBarOptionsPtr PresenterBase::TitleBarOptions() const {
    TitleBarOptionsPtr current;
    // Only a value delivered during Subscribe reaches current before the return; a stream that
    // publishes later leaves it null.
    auto read =
        TitleBarOptionsObservable().Subscribe([&current](const TitleBarOptionsPtr& options) { current = options; });
    return current;
}

// Starts with default options, so that followers get a non-null value before the screen publishes
// its own.
Presenter::Presenter() : _titleBarOptionsObservable(std::make_shared<const varnholm::TitleBarOptions>()) {}

scene::CanvasGroup* Presenter::CanvasGroup() {
    if (!Object()) {
        return nullptr;
    }
    auto* group = Object()->GetComponent<scene::CanvasGroup>();
    return group ? group : Object()->AddComponent<scene::CanvasGroup>();
}

rx::Observable<TransitionArgs> Presenter::TransitionIn() {
    Init();
    ResetRootScroll();
    if (running_) {
        running_->Cancel();
    }
    if (Object()) {
        Object()->SetActive(true);
    }
    running_ = TransitionLibrary::FadeInTransition(CanvasGroup());
    const scene::ScenePtr<Presenter> self(this);
    return rx::Observable<TransitionArgs>::Create([self, transition = running_](rx::Emitter<TransitionArgs> emitter) {
        // The object may have been hidden between the call and the subscription, so it is
        // activated again here.
        if (self && self->Object()) {
            self->Object()->SetActive(true);
        }
        return transition->AsObservable().Subscribe([emitter](const TransitionArgs& args) { emitter.OnNext(args); },
                                                    [emitter](rx::Error error) { emitter.OnError(error); },
                                                    [emitter, self] {
                                                        // A cancelled fade does not complete, so the check
                                                        // runs only for an appearance that reached its end.
                                                        if (self) {
                                                            self->CheckConnection();
                                                        }
                                                        emitter.OnCompleted();
                                                    });
    });
}

void Presenter::CheckConnection() {
    if (!RequiresInternetConnection()) {
        return;
    }
    const auto manager = ViewManager::Instance();
    if (!manager) {
        return;
    }
    const auto& environment = manager->GetEnvironment();
    // With no hasNetwork callback the screen counts as online.
    if (environment.hasNetwork && !environment.hasNetwork() && environment.openConnectionError) {
        const scene::ScenePtr<Presenter> self(this);
        environment.openConnectionError(
            [self] {
                // Each retry checks again and reopens the error view while still offline; the
                // screen may be gone by then.
                if (self) {
                    self->CheckConnection();
                }
            },
            true);
    }
}

rx::Observable<TransitionArgs> Presenter::TransitionOut() {
    if (running_) {
        running_->Cancel();
    }
    running_ = TransitionLibrary::FadeOutTransition(CanvasGroup());
    const scene::ScenePtr<Presenter> self(this);
    return rx::Observable<TransitionArgs>::Create([self, transition = running_](rx::Emitter<TransitionArgs> emitter) {
        return transition->AsObservable().Subscribe([emitter](const TransitionArgs& args) { emitter.OnNext(args); },
                                                    [emitter](rx::Error error) { emitter.OnError(error); },
                                                    [emitter, self] {
                                                        // Deactivation hangs on a subscriber: without one
                                                        // the object stays active at alpha 0. A fade
                                                        // cancelled by a return does not get here, so it
                                                        // cannot switch the returning screen off.
                                                        if (self && self->Object()) {
                                                            self->Object()->SetActive(false);
                                                        }
                                                        emitter.OnCompleted();
                                                    });
    });
}

// Restores the screen without a fade and without Init, so its content stays as it was left. A fade
// out stopped halfway leaves alpha near 0.5 and the group non-interactable; both are reset before
// the object is activated.
void Presenter::OnNavigatedBack(IPresenter* previous, const std::any& parameter) {
    (void)previous, (void)parameter;
    if (running_) {
        running_->Cancel();
    }
    if (auto* group = CanvasGroup()) {
        group->SetInteractable(true);
        group->SetAlpha(1);
    }
    if (Object()) {
        Object()->SetActive(true);
    }
}

// Leaves alpha and running_ untouched.
void Presenter::Hide() {
    if (Object()) {
        Object()->SetActive(false);
    }
}

}  // namespace varnholm
