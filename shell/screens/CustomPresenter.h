/*
 * Gives a screen its fades and its place in the back stack. TransitionIn and TransitionOut each
 * cancel the transition held in running_ before starting their own, so two fades do not compete
 * for the same canvas group. The scene object is activated when a fade-in is requested and
 * deactivated only when a fade-out completes. OnNavigatedBack skips the fade and restores the
 * visible state directly.
 */
#pragma once

#include "platform/scene/CanvasGroup.h"
#include "platform/scene/ScenePtr.h"
#include "shell/binding/CustomControl.h"
#include "shell/chrome/TitleBarOptions.h"
#include "shell/screens/IPresenter.h"
#include "shell/screens/TransitionLibrary.h"

namespace varnholm {

/// The base of screens bound to a view model of type T: built by the view factory for each view
/// model opened, faded in and out, and destroyed once it has left the back stack.
template <class T>
class CustomPresenter : public CustomControl<T>, public IPresenter, public IBackStackLifecycleListener {
public:
    rx::Observable<TransitionArgs> TransitionIn() override {
        Cancel();
        running_ = TransitionLibrary::FadeInTransition(Group());
        const scene::ScenePtr<scene::SceneObject> object(this->Object());
        if (object) {
            object->SetActive(true);
        }
        return running_->AsObservable();
    }

    rx::Observable<TransitionArgs> TransitionOut() override {
        Cancel();
        running_ = TransitionLibrary::FadeOutTransition(Group());
        const scene::ScenePtr<scene::SceneObject> object(this->Object());
        // The lambda captures the object and the transition rather than this, so it needs neither
        // the presenter nor the current value of running_, which a later transition replaces.
        return rx::Observable<TransitionArgs>::Create([object,
                                                       transition = running_](rx::Emitter<TransitionArgs> emitter) {
            return transition->AsObservable().Subscribe([emitter](const TransitionArgs& args) { emitter.OnNext(args); },
                                                        [emitter](rx::Error error) { emitter.OnError(error); },
                                                        [emitter, object] {
                                                            // Deactivation comes before OnCompleted, so
                                                            // completion handlers find the object already
                                                            // inactive. A fade that ends in an error leaves it
                                                            // active.
                                                            if (object) {
                                                                object->SetActive(false);
                                                            }
                                                            emitter.OnCompleted();
                                                        });
        });
    }

    void OnNavigatedBack(IPresenter* previous, const std::any& parameter) override {
        (void)previous, (void)parameter;
        // The fade must stop first, or it could overwrite the alpha set below. A fade-out stopped
        // at 0.4, for example, goes straight to 1.
        Cancel();
        if (auto* group = Group()) {
            group->SetAlpha(1);
            group->SetInteractable(true);
        }
        if (this->Object()) {
            this->Object()->SetActive(true);
        }
    }

    void Hide() final {
        if (this->Object()) {
            this->Object()->SetActive(false);
        }
    }

    SupportedOrientations GetSupportedOrientations() const final { return kDefaultOrientations; }

    TitleBarOptionsPtr TitleBarOptions() const final {
        // Reads the observable's present value by keeping the last one delivered during Subscribe;
        // the result is null when none arrives by then.
        TitleBarOptionsPtr current;
        auto read =
            TitleBarOptionsObservable().Subscribe([&current](const TitleBarOptionsPtr& value) { current = value; });
        return current;
    }

    void OnRemovedFromBackStack() override {
        if (this->Object()) {
            this->Object()->Destroy();
        }
    }

    QObject* PresenterObject() override { return this; }

    void BindTo(scene::SceneObject* object) override { CanvasGroup = object->GetComponent<scene::CanvasGroup>(); }

    /// The group that the transitions fade.
    scene::ScenePtr<scene::CanvasGroup> CanvasGroup;

private:
    // Looks the group up on first need and adds one if the object has none, so a template without
    // a CanvasGroup can still fade. Without an object it returns null.
    scene::CanvasGroup* Group() {
        if (!CanvasGroup && this->Object()) {
            auto* group = this->Object()->template GetComponent<scene::CanvasGroup>();
            CanvasGroup = group ? group : this->Object()->template AddComponent<scene::CanvasGroup>();
        }
        return CanvasGroup.get();
    }

    void Cancel() {
        if (running_) {
            running_->Cancel();
        }
    }

    TransitionPtr running_;
};

}  // namespace varnholm
