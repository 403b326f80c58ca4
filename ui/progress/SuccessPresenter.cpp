#include "ui/progress/SuccessPresenter.h"

#include "ui/controls/ControlTexts.h"

#include "shell/chrome/TitleBarOptions.h"

#include "platform/rx/Timer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace varnholm {

SuccessPresenter::SuccessPresenter() {
    auto options = std::make_shared<HiddenTitleBarWithDarkStatusBar>();
    options->TitleKey.clear();
    titleBar_.SetValueAndForceNotify(options);
}

void SuccessPresenter::OnCreated() {
    reveal_ = std::make_unique<RevealAnimation>(iconMask_, titleText_, descriptionText_);
}

void SuccessPresenter::SetTitleTextKey(const QString& key) {
    titleKey_ = key;
    titleText_->SetText(key.isEmpty() ? QString() : ControlTexts::Translate(key));
}

void SuccessPresenter::SetDescriptionTextKey(const QString& key) {
    descriptionKey_ = key;
    descriptionText_->SetText(key.isEmpty() ? QString() : ControlTexts::Translate(key));
}

rx::Observable<TransitionArgs> SuccessPresenter::TransitionIn() {
    callbackTimer_.Dispose();
    Object()->SetActive(true);
    if (!reveal_) {
        reveal_ = std::make_unique<RevealAnimation>(iconMask_, titleText_, descriptionText_);
    }
    return reveal_->Play(*GetScene(), [this] { ArmTimer(); });
}

void SuccessPresenter::ArmTimer() {
    if (!Callback) {
        return;
    }
    const auto delay = std::chrono::milliseconds(static_cast<long>(Duration * 1000));
    callbackTimer_ = rx::Timer(GetScene()->GetClock(), delay).Subscribe([this](const std::int64_t&) { RunCallback(); });
}

void SuccessPresenter::RunCallback() {
    callbackTimer_.Dispose();
    // Cleared before it runs: the timer, Back and leaving each find nothing left to run.
    const auto callback = std::exchange(Callback, nullptr);
    if (callback) {
        callback();
    }
}

rx::Observable<TransitionArgs> SuccessPresenter::TransitionOut() {
    if (reveal_) {
        reveal_->Stop();
    }
    Object()->SetActive(false);
    callbackTimer_.Dispose();
    Callback = nullptr;
    Duration = kDefaultDuration;
    return TransitionLibrary::ImmediateTransition();
}

void SuccessPresenter::OnNavigatedBack(IPresenter*, const std::any&) {
    Object()->SetActive(true);
}

void SuccessPresenter::Hide() {
    Object()->SetActive(false);
}

bool SuccessPresenter::OverrideBack(bool force) {
    if (force) {
        return false;
    }
    if (!callbackTimer_.IsDisposed()) {
        RunCallback();
        return true;
    }
    // Still revealing (or shown without a callback): the ordinary back step takes the screen away and
    // what it would have run is dropped. The progress screen that came before has left the stack, so
    // that step lands on the screen the flow started from.
    Callback = nullptr;
    Duration = kDefaultDuration;
    return false;
}

}  // namespace varnholm
