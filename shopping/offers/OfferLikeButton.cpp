/*
 * Plays the change from the two answers to the map button as a chain of tweens, each stage started
 * by the end of the one before. A tap starts the thumb's shrinking and its cross-fade together;
 * the end of the cross-fade at 0.3 s starts the fade of the other answer and the fold of this one;
 * the end of that fade at 1.0 s opens the map button, which is full size at 1.5 s. Each tween goes
 * through Play into tweens_, which OnDestroying disposes of.
 */
#include "shopping/offers/OfferLikeButton.h"

#include "platform/scene/SceneObject.h"
#include "platform/tween/ValueTween.h"
#include "shell/util/RunningTweens.h"

namespace varnholm::shopping {

namespace {

tween::Seconds Time(double seconds) {
    return tween::Seconds(seconds);
}

QEasingCurve InBack(double overshoot) {
    QEasingCurve curve(QEasingCurve::InBack);
    curve.setOvershoot(overshoot);
    return curve;
}

/// Both horizontal corner offsets of `object` at once: the lower-left's and the upper-right's.
struct HorizontalOffsets {
    scene::SceneObject* object;
    // The point is just a carrier for two numbers: its x is the left edge and its y the right
    // edge, not a height. One tween can so move both edges in step.
    QPointF Get() const { return {object->OffsetMin().x(), object->OffsetMax().x()}; }
    void Set(const QPointF& value) const {
        object->SetOffsets({value.x(), object->OffsetMin().y()}, {value.y(), object->OffsetMax().y()});
    }
};

}  // namespace

void OfferLikeButton::OnCreated() {
    buttonScript_->Clicked().Subscribe(taps_, [this](const rx::Unit&) { AnimateOut(); });
}

void OfferLikeButton::OnDestroying() {
    // The callbacks hold this component and bare scene pointers, so they must end before those
    // objects go.
    taps_.Dispose();
    tweens_.Dispose();
}

void OfferLikeButton::AnimateOut() {
    // One answer is enough: the buttons take no second tap while they give way.
    buttonScript_->SetInteractable(false);
    AnimateThumbOut();
    ChangeThumbImage();
}

void OfferLikeButton::AnimateThumbOut() {
    scene::SceneObject* thumb = hollowThumb_->Object();
    MoveUnderParentRect(thumb);
    auto shrink = tween::To<QPointF>([thumb] { return thumb->LocalScale(); },
                                     [thumb](const QPointF& scale) { thumb->SetLocalScale(scale); }, QPointF(0, 0),
                                     Time(kThumbSizeTime));
    shrink->OnComplete([thumb] { thumb->SetActive(false); });
    // The curve t²(5t − 4) is below zero until t = 0.8, so a thumb at scale 1 first swells to
    // about 1.38 and then shrinks to nothing.
    Play(shrink, InBack(4));
}

void OfferLikeButton::ChangeThumbImage() {
    filledThumb_->Object()->SetActive(true);
    Fade(hollowThumb_, 0, kThumbChangeTime, QEasingCurve::OutExpo);
    Fade(filledThumb_, 1, kThumbChangeTime, QEasingCurve::OutExpo, [this] {
        FadeOtherButton();
        SlideThisButton();
    });
}

void OfferLikeButton::FadeOtherButton() {
    // This fade lasts as long as the fold in SlideThisButton, so its end stands for the end of
    // both. Change one duration and the map button opens too early or too late.
    Fade(otherButton_, 0, kSlideTime, QEasingCurve::InExpo, [this] { AnimateShowMeIn(); });
}

void OfferLikeButton::SlideThisButton() {
    // The label leaves the face before the fold, or it would be moved along with it.
    MoveUnderParentRect(likeText_);
    scene::SceneObject* face = image_->Object();
    // For a face stretched over a parent 300 wide, the right offset runs to -300, where the right
    // edge meets the left one.
    const double width = parentRect_->Rect().width;
    auto fold = tween::To<double>([face] { return face->OffsetMax().x(); },
                                  [face](const double& x) {
                                      face->SetOffsets(face->OffsetMin(), {x, face->OffsetMax().y()});
                                  },
                                  -width, Time(kSlideTime));
    Play(fold, QEasingCurve::InExpo);
}

void OfferLikeButton::AnimateShowMeIn() {
    const HorizontalOffsets button{showMeOnMapButton_};
    const double half = showMeOnMapContainer_->Rect().width / 2;
    // In a container 200 wide the offsets become 100 and -100, so both edges meet in the middle.
    // This is set before the container is activated, so the button isn't seen at full width first.
    button.Set({half, -half});
    // The thumb and the label were moved under this container, so they disappear with it.
    parentRect_->SetActive(false);
    otherParentContainer_->SetActive(false);
    showMeOnMapContainer_->SetActive(true);

    auto open =
        tween::To<QPointF>([button] { return button.Get(); }, [button](const QPointF& offsets) { button.Set(offsets); },
                           QPointF(0, 0), Time(kShowMeOnMapAppearTime));
    Play(open, QEasingCurve::OutExpo);
    for (scene::SceneObject* part : {showMeOnMapIcon_, showMeOnMapText_}) {
        part->SetLocalScale({0, 0});
        auto grow = tween::To<QPointF>([part] { return part->LocalScale(); },
                                       [part](const QPointF& scale) { part->SetLocalScale(scale); }, QPointF(1, 1),
                                       Time(kShowMeOnMapAppearTime));
        Play(grow, QEasingCurve::OutExpo);
    }
}

void OfferLikeButton::Play(const std::shared_ptr<tween::Tween>& tween, QEasingCurve ease) {
    tween->SetEase(std::move(ease));
    PlayOrFinish(tween, tweens_);
}

void OfferLikeButton::Fade(widgets::Graphic* graphic, double alpha, double seconds, QEasingCurve ease,
                           std::function<void()> done) {
    auto fade = tween::To<double>([graphic] { return graphic->Color().alphaF(); },
                                  [graphic](const double& value) {
                                      QColor color = graphic->Color();
                                      color.setAlphaF(value);
                                      graphic->SetColor(color);
                                  },
                                  alpha, Time(seconds));
    // Set before Play, because a tween that ends at once calls it during that very call.
    if (done) {
        fade->OnComplete(std::move(done));
    }
    Play(fade, std::move(ease));
}

void OfferLikeButton::MoveUnderParentRect(scene::SceneObject* object) {
    if (object->Parent() == parentRect_) {
        return;
    }
    // Read before the change of parent and written back after it, since a local position would
    // mean another place under the new parent.
    const QPointF place = object->WorldPosition();
    object->SetParent(parentRect_);
    object->SetWorldPosition(place);
}

}  // namespace varnholm::shopping
