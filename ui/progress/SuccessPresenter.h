#pragma once

#include "ui/progress/RevealAnimation.h"

#include "shell/screens/Presenter.h"

#include "platform/widgets/Picture.h"
#include "platform/widgets/TextElement.h"

#include <functional>
#include <memory>

namespace varnholm {

/// The shared success screen: an icon revealed under an emptying mask, a title and a description,
/// then its callback once, `Duration` seconds after the reveal. An unforced Back after the reveal
/// runs the callback at once; during the reveal it lets the navigation manager go back and drops it.
class SuccessPresenter : public PresenterBase, public IBackNavigationHandler {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::Picture* iconMask MEMBER iconMask_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* titleText MEMBER titleText_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* descriptionText MEMBER descriptionText_ REQUIRED)

public:
    static constexpr double kDefaultDuration = 3;

    SuccessPresenter();

    QString TitleTextKey() const { return titleKey_; }
    void SetTitleTextKey(const QString& key);
    QString DescriptionTextKey() const { return descriptionKey_; }
    void SetDescriptionTextKey(const QString& key);

    double Duration = kDefaultDuration;
    std::function<void()> Callback;

    rx::Observable<TransitionArgs> TransitionIn() override;
    rx::Observable<TransitionArgs> TransitionOut() override;
    void OnNavigatedBack(IPresenter* previous, const std::any& parameter) override;
    void Hide() override;
    bool OverrideBack(bool force) override;
    rx::Observable<TitleBarOptionsPtr> TitleBarOptionsObservable() const override { return titleBar_.AsObservable(); }

    bool IsRevealing() const { return reveal_ && reveal_->IsRunning(); }
    bool HasPendingCallback() const { return static_cast<bool>(Callback); }

protected:
    void OnCreated() override;

private:
    void ArmTimer();
    void RunCallback();

    widgets::Picture* iconMask_ = nullptr;
    widgets::TextElement* titleText_ = nullptr;
    widgets::TextElement* descriptionText_ = nullptr;
    QString titleKey_;
    QString descriptionKey_;
    std::unique_ptr<RevealAnimation> reveal_;
    rx::Disposable callbackTimer_;
    rx::ReactiveProperty<TitleBarOptionsPtr> titleBar_;
};

}  // namespace varnholm
