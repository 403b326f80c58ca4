/*
 * Shows one entry of an action bar: a label, an optional icon, a selection marker and a background
 * that can flash. Init sets the resting look and has to come first; SelectItem and Deselect then
 * recolour the label and run the marker through AnimateMarker. The marker's horizontal scale is
 * its visible state, 0 for closed and 1 for open. Parts are tested before use, so a template may
 * leave some out.
 */
#include "shell/chrome/ActionBarItem.h"

#include "platform/scene/SceneObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/ValueTween.h"
#include "shell/chrome/Icons.h"
#include "shell/util/ManagerRegistry.h"
#include "shell/util/RunningTweens.h"

namespace varnholm {
void ActionBarItem::Init(const QString& id, const QString& textKey, QColor selectionColor, bool capitalize,
                         const QString& imageResource) {
    _id = id;
    if (label) {
        label->SetColor(labelDeselectedColor);
    }
    if (localizer) {
        localizer->SetCapitalize(capitalize);
        localizer->SetLocalizedKey(textKey);
        // Refreshing last makes the label pick up both the capitalisation and the key.
        localizer->Refresh();
    }
    if (imageComponent && imageComponent->Object()) {
        const QString glyph = Icons::Glyph(imageResource);
        if (imageResource.isEmpty()) {
            // Without an image name the icon is hidden. A name that has no glyph matches neither
            // branch and leaves the icon as the template set it.
            imageComponent->Object()->SetActive(false);
        } else if (!glyph.isEmpty()) {
            imageComponent->SetFontFamily(QString::fromLatin1(Icons::kFontFamily));
            imageComponent->SetText(glyph);
            imageComponent->SetColor(QColor(255, 255, 255));
            imageComponent->Object()->SetActive(true);
        }
    }
    if (selectIndicator) {
        // Zero width hides the marker until the first SelectItem.
        selectIndicator->SetLocalScale({0, 1});
        if (auto* graphic = selectIndicator->GetComponent<widgets::Graphic>()) {
            graphic->SetColor(selectionColor);
        }
    }
}

rx::Observable<rx::Unit> ActionBarItem::Taps() const {
    // Without a button the stream stays silent, so callers can subscribe either way.
    return button ? button->Clicked()
                  : rx::Observable<rx::Unit>::Create([](rx::Emitter<rx::Unit>) { return rx::Disposable(); });
}

void ActionBarItem::SelectItem() {
    if (label) {
        label->SetColor(labelSelectedColor);
    }
    AnimateMarker(0, 1);
}

void ActionBarItem::Deselect() {
    if (label) {
        label->SetColor(labelDeselectedColor);
    }
    AnimateMarker(1, 0);
}

void ActionBarItem::AnimateMarker(double fromWidth, double toWidth) {
    if (!selectIndicator) {
        return;
    }
    // Sets the starting width outright, so a Deselect during the opening animation closes from
    // full width, not from the width reached so far.
    selectIndicator->SetLocalScale({fromWidth, 1});
    const auto tweens = RunningTweens();
    if (!tweens) {
        // With no tween manager to animate it, the marker jumps to its final width.
        selectIndicator->SetLocalScale({toWidth, 1});
        return;
    }
    const scene::ScenePtr<scene::SceneObject> marker(selectIndicator);
    // The tween can run on after the marker is destroyed, so both lambdas test the guarded
    // pointer.
    marker_.Set(tweens->Play(tween::To<double>([marker] { return marker ? marker->LocalScale().x() : 0.0; },
                                               [marker](const double& width) {
                                                   if (marker) {
                                                       marker->SetLocalScale({width, 1});
                                                   }
                                               },
                                               toWidth, tween::Seconds(0.25))));
}

void ActionBarItem::HilightItem() {
    if (!backgroundImage) {
        return;
    }
    backgroundImage->SetColor(QColor(255, 255, 255, 0));
    const scene::ScenePtr<widgets::Picture> background(backgroundImage);
    const auto alpha = [background] { return background ? background->Color().alphaF() : 0.0; };
    const auto setAlpha = [background](const double& value) {
        if (background) {
            // Rereads the colour at each step and changes its alpha alone, so red, green and blue
            // are kept.
            QColor color = background->Color();
            color.setAlphaF(static_cast<float>(value));
            background->SetColor(color);
        }
    };
    auto up = tween::To<double>(alpha, setAlpha, 0.5, tween::Seconds(0.5));
    auto down = tween::To<double>(alpha, setAlpha, 0.0, tween::Seconds(0.5));
    up->SetEase(QEasingCurve::Linear);
    down->SetEase(QEasingCurve::Linear);
    auto flash = tween::MakeSequence();
    // Alpha climbs from 0 to 0.5 and returns to 0, half a second each way. Both steps are linear,
    // leaving the easing to the sequence's own curve.
    flash->Append(up).Append(down);
    flash->SetEase(QEasingCurve::InOutSine);
    flash_.Set(PlayOrFinish(flash));
}

}  // namespace varnholm
