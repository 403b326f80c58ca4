#pragma once

#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/scene/Component.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/TextElement.h"
#include "shell/localisation/LocalizedTextLabel.h"

#include <QString>

namespace varnholm {

/// A service tile of the home screen: its picture, icon and title come with its template, and a
/// tap opens the screen that its configuration names (a store landing page).
class ServiceButton : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(QString titleKey MEMBER TitleKey)
    Q_PROPERTY(QString onboardingCfg MEMBER OnboardingCfg)
    Q_PROPERTY(QString notificationDescriptionKey MEMBER NotificationDescriptionKey)
    Q_PROPERTY(varnholm::widgets::Button* navigationButton MEMBER _navigationButton REQUIRED)
    Q_PROPERTY(varnholm::LocalizedTextLabel* titleLabel MEMBER _titleLabel REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* bubble MEMBER _bubble REQUIRED)
    Q_PROPERTY(varnholm::LocalizedTextLabel* bubbleText MEMBER _bubbleText REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* bubbleButton MEMBER _bubbleButton REQUIRED)

public:
    static constexpr double BubbleSeconds = 0.8;

    QString TitleKey;
    QString OnboardingCfg;
    QString NotificationDescriptionKey;

    /// Pops the onboarding bubble up; the first tap of its button sends it to `finalYPos` and
    /// yields true at once, while the bubble is still on its way out.
    rx::Observable<bool> ShowOnboardingBubble(double finalYPos);

protected:
    void OnCreated() override;
    void OnDestroying() override;

private:
    widgets::Button* _navigationButton = nullptr;
    LocalizedTextLabel* _titleLabel = nullptr;
    scene::SceneObject* _bubble = nullptr;
    LocalizedTextLabel* _bubbleText = nullptr;
    widgets::Button* _bubbleButton = nullptr;
    rx::Disposable clicks_;
    rx::CompositeDisposable bubbleTweens_;
};

}  // namespace varnholm
