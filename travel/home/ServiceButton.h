#pragma once

#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Picture.h"
#include "shell/localisation/LocalizedTextLabel.h"
#include "shell/screens/ElementConfig.h"
#include "travel/home/BubbleNotification.h"
#include "travel/home/ServiceButtonCfg.h"

#include <QString>

namespace varnholm {

/// A service tile of the home screen, set up by its configuration: picture, icon and title, and a
/// tap that opens the screen the configuration names (a store landing page).
class ServiceButton : public ConfigurableElement<ServiceButtonCfg> {
    Q_OBJECT
    Q_PROPERTY(varnholm::scene::SceneObject* background MEMBER _background REQUIRED)
    Q_PROPERTY(varnholm::widgets::Picture* icon MEMBER _icon REQUIRED)
    Q_PROPERTY(varnholm::LocalizedTextLabel* titleLabel MEMBER _titleLabel REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* navigationButton MEMBER _navigationButton REQUIRED)
    Q_PROPERTY(varnholm::BubbleNotification* bubble MEMBER _bubble REQUIRED)

public:
    static constexpr double BubbleSeconds = 0.8;

    /// Pops the onboarding bubble up; the first tap of its button sends it to `finalYPos` and
    /// yields true at once, while the bubble is still on its way out.
    rx::Observable<bool> ShowOnboardingBubble(double finalYPos);

    /// The screen configuration a tap opens; empty before the tile is set up.
    const QString& OnboardingCfg() const { return onboardingCfg_; }

protected:
    void OnInit(const std::shared_ptr<ServiceButtonCfg>& config) override;
    void OnDestroying() override;

private:
    scene::SceneObject* _background = nullptr;
    widgets::Picture* _icon = nullptr;
    LocalizedTextLabel* _titleLabel = nullptr;
    widgets::Button* _navigationButton = nullptr;
    BubbleNotification* _bubble = nullptr;
    QString onboardingCfg_;
    QString notificationDescriptionKey_;
    rx::Disposable clicks_;
    rx::CompositeDisposable bubbleTweens_;
};

}  // namespace varnholm
