#pragma once

#include "platform/rx/Disposable.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Graphic.h"

#include <QEasingCurve>

#include <memory>

namespace varnholm::shopping {

/// The answer buttons of the offer screen: a tapped answer fills its thumb, slides itself away
/// while the other answer fades, and the show-on-map button grows out of the middle in their place.
class OfferLikeButton : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::Button* buttonScript MEMBER buttonScript_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::Graphic* image MEMBER image_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::Graphic* hollowThumb MEMBER hollowThumb_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::Graphic* filledThumb MEMBER filledThumb_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* likeText MEMBER likeText_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* parentRect MEMBER parentRect_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::Graphic* otherButton MEMBER otherButton_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* otherParentContainer MEMBER otherParentContainer_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* showMeOnMapContainer MEMBER showMeOnMapContainer_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* showMeOnMapButton MEMBER showMeOnMapButton_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* showMeOnMapIcon MEMBER showMeOnMapIcon_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* showMeOnMapText MEMBER showMeOnMapText_ REQUIRED)

public:
    static constexpr double kThumbChangeTime = 0.3;
    static constexpr double kShowMeOnMapAppearTime = 0.5;
    static constexpr double kSlideTime = 0.7;
    static constexpr double kThumbSizeTime = 0.8;

    /// The whole answer animation: the thumb's two parts at once, the rest once the thumb is filled.
    void AnimateOut();
    /// The hollow thumb shrinks away with a swing.
    void AnimateThumbOut();
    /// The hollow thumb gives way to the filled one.
    void ChangeThumbImage();
    void FadeOtherButton();
    /// This button's face folds to its left edge; its label stays where it is.
    void SlideThisButton();
    /// The answers give way to the show-on-map button, which opens from the middle.
    void AnimateShowMeIn();

protected:
    void OnCreated() override;
    void OnDestroying() override;

private:
    /// Plays `tween` for as long as this component lives; without a tween player it ends at once.
    void Play(const std::shared_ptr<tween::Tween>& tween, QEasingCurve ease);
    void Fade(widgets::Graphic* graphic, double alpha, double seconds, QEasingCurve ease,
              std::function<void()> done = {});
    /// Moves `object` under the button's container, keeping its place on the screen.
    void MoveUnderParentRect(scene::SceneObject* object);

    widgets::Button* buttonScript_ = nullptr;
    widgets::Graphic* image_ = nullptr;
    widgets::Graphic* hollowThumb_ = nullptr;
    widgets::Graphic* filledThumb_ = nullptr;
    scene::SceneObject* likeText_ = nullptr;
    scene::SceneObject* parentRect_ = nullptr;
    widgets::Graphic* otherButton_ = nullptr;
    scene::SceneObject* otherParentContainer_ = nullptr;
    scene::SceneObject* showMeOnMapContainer_ = nullptr;
    scene::SceneObject* showMeOnMapButton_ = nullptr;
    scene::SceneObject* showMeOnMapIcon_ = nullptr;
    scene::SceneObject* showMeOnMapText_ = nullptr;

    rx::CompositeDisposable taps_;
    rx::CompositeDisposable tweens_;
};

}  // namespace varnholm::shopping
