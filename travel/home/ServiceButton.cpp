/*
 * Fills a service tile from its configuration and plays its onboarding bubble. OnInit loads the
 * pictures, sets the title and stores the two strings used later: the screen a tap opens and the
 * bubble's text. ShowOnboardingBubble returns an observable that does its work on subscription, so
 * the bubble appears only once someone subscribes. The bubble's tweens are collected in
 * `bubbleTweens_`, which OnDestroying disposes of together with the click subscription.
 */
#include "travel/home/ServiceButton.h"

#include "platform/rx/Take.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/ValueTween.h"
#include "shell/util/RunningTweens.h"
#include "travel/common/TravelContext.h"
#include "ui/controls/BindingUtils.h"

namespace varnholm {

void ServiceButton::OnInit(const std::shared_ptr<ServiceButtonCfg>& config) {
    if (scene::Scene* scene = GetScene()) {
        // A texture that cannot be loaded leaves the background as the template drew it.
        if (const auto background = scene->GetResources().LoadTexture(config->Background)) {
            BindingUtils::SetFittedImage(_background, *background);
        }
        const bool hasIcon = !config->Icon.isEmpty();
        // Without a configured icon the sprite is cleared and its object switched off, so no empty
        // picture takes part in the tile.
        _icon->SetSprite(hasIcon ? scene->GetResources().LoadSprite(config->Icon) : std::nullopt);
        _icon->Object()->SetActive(hasIcon);
    }
    _titleLabel->SetLocalizedKey(config->TitleKey);
    onboardingCfg_ = config->OnboardingCfg;
    notificationDescriptionKey_ = config->NotificationDescriptionKey;
    clicks_ = _navigationButton->Clicked().Subscribe([this](const rx::Unit&) {
        if (const auto context = RunningTravelContext(); context && context->openConfiguredScreen) {
            context->openConfiguredScreen(onboardingCfg_);
        }
    });
}

void ServiceButton::OnDestroying() {
    clicks_.Dispose();
    bubbleTweens_.Dispose();
}

rx::Observable<bool> ServiceButton::ShowOnboardingBubble(double finalYPos) {
    // The callbacks below can run after the tile or bubble has gone, so they capture scene
    // pointers that can be tested, not plain ones.
    const scene::ScenePtr<scene::SceneObject> bubble(_bubble ? _bubble->Object() : nullptr);
    const scene::ScenePtr<widgets::Button> button(_bubble ? _bubble->Button : nullptr);
    const scene::ScenePtr<LocalizedTextLabel> text(_bubble ? _bubble->Description : nullptr);
    // Copied when the method is called, not on subscription, so call this after OnInit or the
    // bubble gets an empty key.
    const QString key = notificationDescriptionKey_;
    const scene::ScenePtr<ServiceButton> self(this);
    return rx::Observable<bool>::Create([=](rx::Emitter<bool> emitter) -> rx::Disposable {
        if (!bubble || !button || !self) {
            // With no bubble to show, the stream completes without a value; a subscriber must not
            // count on receiving true.
            emitter.OnCompleted();
            return rx::Disposable();
        }
        const auto scale = [bubble](double end) {
            return tween::To<QPointF>([bubble] { return bubble ? bubble->LocalScale() : QPointF(); },
                                      [bubble](const QPointF& s) {
                                          if (bubble) {
                                              bubble->SetLocalScale(s);
                                          }
                                      },
                                      QPointF(end, end), tween::Seconds(BubbleSeconds));
        };
        // Shrunk to nothing before it is activated, so the bubble does not flash at full size
        // before it grows.
        bubble->SetLocalScale({0, 0});
        bubble->SetActive(true);
        if (text) {
            text->SetLocalizedKey(key);
        }
        const auto player = RunningTweens();
        if (player) {
            auto grow = scale(1);
            grow->SetEase(QEasingCurve::OutExpo);
            player->Play(grow, self->bubbleTweens_);
        } else {
            // With no tween player the bubble jumps straight to its final size.
            bubble->SetLocalScale({1, 1});
        }
        return (button->Clicked() | rx::Take(1)).Subscribe([=](const rx::Unit&) {
            if (player && bubble && self) {
                // Only the height changes: from (20, -40) with `finalYPos` 300 the bubble travels
                // to (20, 300), shrinking over the same 0.8 seconds.
                auto away = tween::To<QPointF>([bubble] { return bubble->AnchoredPosition(); },
                                               [bubble](const QPointF& p) {
                                                   if (bubble) {
                                                       bubble->SetAnchoredPosition(p);
                                                   }
                                               },
                                               QPointF(bubble->AnchoredPosition().x(), finalYPos),
                                               tween::Seconds(BubbleSeconds));
                away->SetEase(QEasingCurve::OutExpo);
                auto shrink = scale(0);
                shrink->SetEase(QEasingCurve::OutExpo);
                // Deactivation waits for the shrink to end; doing it at the tap would hide the
                // whole exit.
                shrink->OnComplete([bubble] {
                    if (bubble) {
                        bubble->SetActive(false);
                    }
                });
                player->Play(away, self->bubbleTweens_);
                player->Play(shrink, self->bubbleTweens_);
            } else if (bubble) {
                bubble->SetActive(false);
            }
            emitter.OnNext(true);
            emitter.OnCompleted();
        });
    });
}

}  // namespace varnholm
