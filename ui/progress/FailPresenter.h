/*
 * Declares a presenter that shows a failure and hands control back through a single-use callback.
 * The widget pointers are filled through the properties, and OnCreated then builds the button and
 * the reveal from them, so it has to run before the first TransitionIn. Callback and the two
 * settings beside it are plain public fields that the owner sets for each showing.
 */
#pragma once

#include "ui/controls/ButtonControlViewModel.h"
#include "ui/progress/RevealAnimation.h"

#include "shell/binding/ContentHostControl.h"
#include "shell/screens/Presenter.h"

#include "platform/widgets/Picture.h"
#include "platform/widgets/TextElement.h"

#include <functional>
#include <memory>

namespace varnholm {

/// The shared failure screen: the same reveal, then a close button or, without one, an automatic
/// callback after `AutoBackTime` seconds. Close, Back and the automatic return run the callback once.
class FailPresenter : public PresenterBase, public IBackNavigationHandler {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::Picture* iconMask MEMBER iconMask_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* titleText MEMBER titleText_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* descriptionText MEMBER descriptionText_ REQUIRED)
    Q_PROPERTY(varnholm::ContentHostControl* closeButton MEMBER closeButtonHost_ REQUIRED)

public:
    FailPresenter();

    QString TitleTextKey() const { return titleKey_; }
    void SetTitleTextKey(const QString& key);
    QString DescriptionTextKey() const { return descriptionKey_; }
    void SetDescriptionTextKey(const QString& key);

    // Emptied when it runs and also by TransitionOut, so it must be set again for the next
    // showing. It may be empty.
    std::function<void()> Callback;
    // Read when the reveal ends, so a change made later does not affect the current showing.
    bool ShouldShowCloseButton = true;
    // In seconds; used only when ShouldShowCloseButton is false.
    double AutoBackTime = 3;

    rx::Observable<TransitionArgs> TransitionIn() override;
    rx::Observable<TransitionArgs> TransitionOut() override;
    void OnNavigatedBack(IPresenter* previous, const std::any& parameter) override;
    void Hide() override;
    /// Runs a pending callback and holds Back, whether forced or not.
    bool OverrideBack(bool force) override;
    rx::Observable<TitleBarOptionsPtr> TitleBarOptionsObservable() const override { return titleBar_.AsObservable(); }

    // Null until OnCreated has run.
    const std::shared_ptr<ButtonControlViewModel>& CloseButtonVM() const { return closeButton_; }

protected:
    void OnCreated() override;

private:
    void RevealEnded();
    void RunCallback();

    widgets::Picture* iconMask_ = nullptr;
    widgets::TextElement* titleText_ = nullptr;
    widgets::TextElement* descriptionText_ = nullptr;
    ContentHostControl* closeButtonHost_ = nullptr;
    QString titleKey_;
    QString descriptionKey_;
    std::shared_ptr<ButtonControlViewModel> closeButton_;
    std::unique_ptr<RevealAnimation> reveal_;
    // The pending automatic return. TransitionIn, TransitionOut and RunCallback dispose it, so a
    // timer from one showing cannot fire in the next.
    rx::Disposable autoBack_;
    rx::ReactiveProperty<TitleBarOptionsPtr> titleBar_;
};

}  // namespace varnholm
