/*
 * Reveals a failure message, then waits for the user or a timer to run one callback. TransitionIn
 * plays the reveal, whose end calls RevealEnded to show the button or start the timer. The button,
 * the timer and Back all meet in RunCallback, while TransitionOut drops the callback without
 * running it.
 */
#include "ui/progress/FailPresenter.h"

#include "ui/controls/ControlTexts.h"
#include "ui/styles/ButtonStylePresets.h"

#include "shell/chrome/TitleBarOptions.h"

#include "platform/rx/Timer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace varnholm {

FailPresenter::FailPresenter() {
    titleBar_.SetValueAndForceNotify(std::make_shared<HiddenTitleBarWithDarkStatusBar>());
}

void FailPresenter::OnCreated() {
    reveal_ = std::make_unique<RevealAnimation>(iconMask_, titleText_, descriptionText_);
    HollowBlueButtonStyle style(QStringLiteral("Fail.CloseButtonText"), [this] { RunCallback(); });
    style.IsVisible = false;
    style.HorizontalAlignment = HorizontalAlignment::Stretch;
    style.VerticalAlignment = VerticalAlignment::Stretch;
    style.FontSize = 16;
    closeButton_ = std::make_shared<ButtonControlViewModel>(style);
    closeButtonHost_->SetViewModel(closeButton_);
}

void FailPresenter::SetTitleTextKey(const QString& key) {
    titleKey_ = key;
    titleText_->SetText(key.isEmpty() ? QString() : ControlTexts::Translate(key));
}

void FailPresenter::SetDescriptionTextKey(const QString& key) {
    descriptionKey_ = key;
    descriptionText_->SetText(key.isEmpty() ? QString() : ControlTexts::Translate(key));
}

rx::Observable<TransitionArgs> FailPresenter::TransitionIn() {
    autoBack_.Dispose();
    // The button may still be visible from an earlier showing; it stays hidden until RevealEnded
    // decides.
    closeButton_->IsVisible().SetValue(false);
    Object()->SetActive(true);
    return reveal_->Play(*GetScene(), [this] { RevealEnded(); });
}

void FailPresenter::RevealEnded() {
    closeButton_->IsVisible().SetValue(ShouldShowCloseButton);
    if (!ShouldShowCloseButton) {
        // Seconds become whole milliseconds, with any fraction cut off: 1.5 gives 1500.
        const auto delay = std::chrono::milliseconds(static_cast<long>(AutoBackTime * 1000));
        autoBack_ = rx::Timer(GetScene()->GetClock(), delay).Subscribe([this](const std::int64_t&) { RunCallback(); });
    }
}

void FailPresenter::RunCallback() {
    autoBack_.Dispose();
    // Callback is emptied before the call, so a second trigger finds nothing, and the running
    // function survives if it leads to TransitionOut, which clears the member.
    const auto callback = std::exchange(Callback, nullptr);
    if (callback) {
        callback();
    }
}

rx::Observable<TransitionArgs> FailPresenter::TransitionOut() {
    reveal_->Stop();
    autoBack_.Dispose();
    Object()->SetActive(false);
    Callback = nullptr;
    return TransitionLibrary::ImmediateTransition();
}

// Coming back only shows the object again; neither the reveal nor the timer restarts.
void FailPresenter::OnNavigatedBack(IPresenter*, const std::any&) {
    Object()->SetActive(true);
}

void FailPresenter::Hide() {
    Object()->SetActive(false);
}

bool FailPresenter::OverrideBack(bool) {
    // With no callback pending, Back is left to the caller. A pending one runs even during the
    // reveal, before any button is visible.
    if (!Callback) {
        return false;
    }
    RunCallback();
    return true;
}

}  // namespace varnholm
