/*
 * Declares a screen whose spin starts when it is shown or navigated back to and stops when it is
 * hidden. A single frame subscription is both the animation and the record of whether it runs, so
 * the start, the stop and the spinning query all rest on it.
 */
#pragma once

#include "shell/screens/Presenter.h"

#include "platform/scene/SceneObject.h"
#include "platform/widgets/TextElement.h"

namespace varnholm {

/// The shared progress screen: a spinning graphic and a description. It holds Back unless the
/// back step is forced; the flow takes it away itself.
class ProgressPresenter : public PresenterBase, public IBackNavigationHandler {
    Q_OBJECT
    Q_PROPERTY(varnholm::scene::SceneObject* graphicsPivot MEMBER graphicsPivot_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* descriptionText MEMBER descriptionText_ REQUIRED)

public:
    // Seconds per turn: 1.25 s into a cycle the pivot stands at -180 degrees.
    static constexpr double kCycleDuration = 2.5;

    ProgressPresenter();

    QString DescriptionTextKey() const { return descriptionKey_; }
    void SetDescriptionTextKey(const QString& key);

    rx::Observable<TransitionArgs> TransitionIn() override;
    rx::Observable<TransitionArgs> TransitionOut() override;
    void OnNavigatedBack(IPresenter* previous, const std::any& parameter) override;
    void Hide() override;
    bool OverrideBack(bool force) override { return !force; }
    rx::Observable<TitleBarOptionsPtr> TitleBarOptionsObservable() const override { return titleBar_.AsObservable(); }

    bool IsSpinning() const { return !spin_.IsDisposed(); }

private:
    // Stops a running spin first, so a repeated call restarts the turn instead of adding a second
    // frame callback.
    void StartSpin();
    void StopSpin();

    scene::SceneObject* graphicsPivot_ = nullptr;
    widgets::TextElement* descriptionText_ = nullptr;
    QString descriptionKey_;
    rx::Disposable spin_;
    rx::ReactiveProperty<TitleBarOptionsPtr> titleBar_;
};

}  // namespace varnholm
