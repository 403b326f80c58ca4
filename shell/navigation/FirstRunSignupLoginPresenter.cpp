/*
 * Holds the traveller on the first-run screen until a configuration request succeeds. Configure
 * wires the buttons, hides the skip button and sends the request; success shows the button and
 * lifts the Back override, while an error schedules another request. The waiting_ flag says what
 * the override should be, and overrideInForce_ what it currently is. Leaving the back stack and
 * being destroyed both undo the override and stop the requests.
 */
#include "shell/navigation/FirstRunSignupLoginPresenter.h"

#include "platform/scene/SceneObject.h"
#include "shell/chrome/TitleBarOptions.h"

namespace varnholm {

FirstRunSignupLoginPresenter::FirstRunSignupLoginPresenter() {
    SetAnalyticsName(QStringLiteral("Sign Up Onboarding"));
    auto options = std::make_shared<varnholm::TitleBarOptions>();
    options->HideNavigationButton = true;
    options->HideBackground = true;
    SetTitleBarOptions(options);
}

void FirstRunSignupLoginPresenter::Configure(ViewManager& manager, Environment environment) {
    manager_ = &manager;
    environment_ = std::move(environment);
    // Kept as a member because the same pointer is handed over for adding and for removing the
    // override.
    override_ = std::make_shared<const std::function<void()>>([this] { BackNavigationOverride(); });
    // Drops the click handlers of an earlier Configure, so that a second call does not make each
    // click act twice.
    life_.Clear();
    if (_signUpButton) {
        _signUpButton->Clicked().Subscribe(life_, [this](const rx::Unit&) { OpenWebsite(); });
    }
    if (_skipButton) {
        _skipButton->Clicked().Subscribe(life_, [this](const rx::Unit&) { SkipForNow(); });
        _skipButton->Object()->SetActive(false);
    }
    // Set before the request, which clears it at once when there is no newsroomConfig function to
    // wait for.
    waiting_ = true;
    RequestNewsroomConfig();
}

void FirstRunSignupLoginPresenter::Init() {
    // Each appearance while waiting puts Back's override in force again.
    SetOverride(waiting_);
}

void FirstRunSignupLoginPresenter::SetOverride(bool inForce) {
    // Acts on changes only, so repeated calls from Init and the cleanup paths add and remove the
    // override in pairs.
    if (!manager_ || inForce == overrideInForce_) {
        return;
    }
    overrideInForce_ = inForce;
    if (inForce) {
        manager_->AddBackNavigationOverride(override_);
    } else {
        manager_->TryRemoveBackNavigationOverride(override_);
    }
}

void FirstRunSignupLoginPresenter::RequestNewsroomConfig() {
    // Only the arrival of an answer counts; its content is not looked at.
    const auto ready = [this] {
        waiting_ = false;
        retry_.Dispose();
        if (_skipButton) {
            _skipButton->Object()->SetActive(true);
        }
        SetOverride(false);
    };
    if (!environment_.newsroomConfig) {
        ready();  // nothing to wait for
        return;
    }
    _newsroomConfigDisposable = environment_.newsroomConfig().Subscribe(
        [ready](const std::shared_ptr<NewsroomConfiguration>&) { ready(); },
        [this](rx::Error) {
            // One offline start must not lock the app: ask again until the backend answers.
            if (manager_) {
                retry_ = manager_->GetClock().Schedule(kRetryInterval, [this] { RequestNewsroomConfig(); });
            }
        });
}

void FirstRunSignupLoginPresenter::OpenWebsite() {
    if (environment_.openWebsite) {
        environment_.openWebsite();
    }
}

void FirstRunSignupLoginPresenter::SkipForNow() {
    // Lifted before going Back, so that this screen's own override does not catch the call and
    // send the app to the background.
    SetOverride(false);
    if (manager_) {
        manager_->Back();
    }
}

void FirstRunSignupLoginPresenter::BackNavigationOverride() {
    if (environment_.quit) {
        environment_.quit();
    }
}

void FirstRunSignupLoginPresenter::OnRemovedFromBackStack() {
    SetOverride(false);
    _newsroomConfigDisposable.Dispose();
    retry_.Dispose();
    if (Object()) {
        Object()->Destroy();
    }
}

// Covers a destruction that does not come through the back stack. After OnRemovedFromBackStack the
// override is already lifted, and SetOverride then does nothing.
void FirstRunSignupLoginPresenter::OnDestroying() {
    SetOverride(false);
    _newsroomConfigDisposable.Dispose();
    retry_.Dispose();
    life_.Dispose();
}

}  // namespace varnholm
