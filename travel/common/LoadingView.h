#pragma once

#include "platform/rx/Disposable.h"
#include "platform/rx/Subject.h"
#include "platform/scene/Component.h"
#include "platform/widgets/Button.h"

namespace varnholm {

/// The travel screens' inline loading view: a turning spinner, or an error text with a retry
/// button. The texts are the template's.
class LoadingView : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(varnholm::scene::SceneObject* spinner MEMBER spinner_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* loadingPart MEMBER loadingPart_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* errorPart MEMBER errorPart_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* retryButton MEMBER retryButton_ REQUIRED)

public:
    static constexpr double DegreesPerSecond = 300;

    /// Shows the spinner and hides the error part.
    void ShowProgressAnimation();
    /// Stops the spinner and hides the whole view.
    void HideProgressAnimation();
    /// Stops the spinner and shows the error text with its retry button.
    void ShowErrorView();

    bool IsSpinning() const { return spinning_; }
    bool ShowsError() const;
    /// Each tap of the retry button.
    rx::Observable<rx::Unit> RetryClicked() const { return retry_.AsObservable(); }

protected:
    void OnCreated() override;
    void OnFrame(const scene::FrameInfo& frame) override;
    void OnDestroying() override { life_.Dispose(); }

private:
    void SetSpinning(bool spinning);

    scene::SceneObject* spinner_ = nullptr;
    scene::SceneObject* loadingPart_ = nullptr;
    scene::SceneObject* errorPart_ = nullptr;
    widgets::Button* retryButton_ = nullptr;
    bool spinning_ = false;
    rx::Subject<rx::Unit> retry_;
    rx::CompositeDisposable life_;
};

}  // namespace varnholm
