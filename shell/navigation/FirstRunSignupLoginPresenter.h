#pragma once

#include "platform/rx/Observable.h"
#include "platform/time/Clock.h"
#include "platform/widgets/Button.h"
#include "services/backend/ConfigurationModels.h"
#include "shell/navigation/ViewManager.h"
#include "shell/screens/Presenter.h"

#include <functional>

namespace varnholm {

/// The first-run screen: the traveller can open the airport's web site, and goes on into the app
/// once the backend has answered with the newsroom configuration. Until then Back moves the app to
/// the background, and the request is repeated every 30 s.
class FirstRunSignupLoginPresenter : public Presenter, public IBackStackLifecycleListener {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::Button* signUpButton MEMBER _signUpButton REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* skipButton MEMBER _skipButton REQUIRED)

public:
    static constexpr std::chrono::seconds kRetryInterval{30};

    struct Environment {
        std::function<rx::Observable<std::shared_ptr<NewsroomConfiguration>>()> newsroomConfig;
        std::function<void()> openWebsite;
        std::function<void()> quit;
    };

    FirstRunSignupLoginPresenter();

    void Configure(ViewManager& manager, Environment environment);

    void OpenWebsite();
    void SkipForNow();
    void BackNavigationOverride();
    /// Waiting for the backend: Continue is hidden and Back moves the app to the background.
    bool IsWaiting() const { return waiting_; }

    void Init() override;
    void OnRemovedFromBackStack() override;

    widgets::Button* _signUpButton = nullptr;
    widgets::Button* _skipButton = nullptr;

protected:
    void OnDestroying() override;

private:
    void RequestNewsroomConfig();
    void SetOverride(bool inForce);

    ViewManager* manager_ = nullptr;
    Environment environment_;
    bool waiting_ = true;
    bool overrideInForce_ = false;
    ViewManager::BackOverride override_;
    rx::Disposable _newsroomConfigDisposable;
    rx::Disposable retry_;
    rx::CompositeDisposable life_;
};

}  // namespace varnholm
