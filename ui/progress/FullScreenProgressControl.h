/*
 * Declares the control that turns a FullScreenProgressVM into visible containers, texts and
 * motion. The scene pointers come from the properties, and OnCreated builds one reveal for each
 * result from them. Two handles hold what is currently moving: one the frame callback of the
 * spinner, the other the subscription to a reveal.
 */
#pragma once

#include "ui/progress/FullScreenProgressVM.h"
#include "ui/progress/RevealAnimation.h"

#include "shell/binding/CustomControl.h"

#include "platform/scene/SceneObject.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/TextElement.h"

#include <memory>

namespace varnholm {

/// The in-place overlay of a popup or screen: a spinner with its text while in progress, then the
/// success or the failure icon revealed with its header and message, in the same place.
class FullScreenProgressControl : public CustomControl<FullScreenProgressVM> {
    Q_OBJECT
    Q_PROPERTY(varnholm::scene::SceneObject* progressContainer MEMBER progressContainer_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* graphicsPivot MEMBER graphicsPivot_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* progressText MEMBER progressText_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* successContainer MEMBER successContainer_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::Picture* successIconMask MEMBER successIconMask_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* successHeaderText MEMBER successHeaderText_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* successMessageText MEMBER successMessageText_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* failureContainer MEMBER failureContainer_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::Picture* failureIconMask MEMBER failureIconMask_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* failureHeaderText MEMBER failureHeaderText_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* failureMessageText MEMBER failureMessageText_ REQUIRED)

public:
    // Seconds for one full turn of the spinner; the fast frame rate hold is derived from it as
    // well.
    static constexpr double CycleDuration = 2.5;

    // The handle doubles as the flag: it is live from StartSpin until StopSpin disposes it.
    bool IsSpinning() const { return !spin_.IsDisposed(); }
    bool IsRevealing() const;

protected:
    void OnCreated() override;
    void OnShown() override;
    void OnHidden() override;
    void SetBindingsOverride(rx::CompositeDisposable& bindings) override;
    void OnDestroying() override;

private:
    // Needs both reveals, so the state must not be bound before OnCreated has run.
    void ShowState(FullScreenProgressVM::ProgressState state);
    // Restarts the turn from zero, even if one is already running.
    void StartSpin();
    void StopSpin();

    scene::SceneObject* progressContainer_ = nullptr;
    scene::SceneObject* graphicsPivot_ = nullptr;
    widgets::TextElement* progressText_ = nullptr;
    scene::SceneObject* successContainer_ = nullptr;
    widgets::Picture* successIconMask_ = nullptr;
    widgets::TextElement* successHeaderText_ = nullptr;
    widgets::TextElement* successMessageText_ = nullptr;
    scene::SceneObject* failureContainer_ = nullptr;
    widgets::Picture* failureIconMask_ = nullptr;
    widgets::TextElement* failureHeaderText_ = nullptr;
    widgets::TextElement* failureMessageText_ = nullptr;
    // Success and failure have separate reveals because each works on its own mask and texts.
    // ShowState resets both on Progress, since either result may follow.
    std::unique_ptr<RevealAnimation> successReveal_;
    std::unique_ptr<RevealAnimation> failureReveal_;
    rx::Disposable spin_;
    rx::Disposable revealing_;
};

}  // namespace varnholm
