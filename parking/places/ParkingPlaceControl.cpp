/*
 * Shows one hall's view model in the tile's widgets and sends taps back to it. OnCreated has to
 * run before a model is bound, because it saves the colours that ApplyAvailability restores. Model
 * subscriptions end with the bindings handed in, widget handlers last as long as the control, and
 * the distance timer has its own group that starts afresh with each model.
 */
#include "parking/places/ParkingPlaceControl.h"

#include "parking/common/ParkingAnimations.h"
#include "parking/common/ParkingAvailabilityUtil.h"
#include "parking/common/ParkingTexts.h"
#include "platform/rx/DistinctUntilChanged.h"
#include "platform/rx/Timer.h"
#include "platform/scene/SceneObject.h"
#include "services/time/TimeManager.h"
#include "shell/navigation/ViewManager.h"
#include "ui/styles/ColorDefinitions.h"

#include <chrono>

namespace varnholm {

void ParkingPlaceControl::OnCreated() {
    CustomControl::OnCreated();
    // Read before any availability is applied; afterwards the card may already be grey and the
    // template's colour lost.
    cardColor_ = card_->Color();
    shadowColor_ = shadow_->Color();
    toggle_->ValueChanged().Subscribe(life_, [this](bool on) {
        if (!ViewModel()) {
            return;
        }
        // A tap on the chosen hall keeps it chosen: the list always has one while any is bookable.
        if (!on && ViewModel()->IsSelected->Value()) {
            // Setting it silently keeps this correction from coming back through ValueChanged as
            // another tap.
            toggle_->SetIsOnWithoutNotify(true);
            return;
        }
        ViewModel()->IsSelected->SetValue(on);
    });
    priceInfoButton_->Clicked().Subscribe(life_, [this](const rx::Unit&) {
        if (ViewModel()) {
            ViewModel()->ShowPriceInfoDialog();
        }
    });
    ParkingAnimations::Fade(canvasGroup_, 0, 1, 1, life_);
}

void ParkingPlaceControl::SetBindingsOverride(rx::CompositeDisposable& bindings) {
    const auto& model = ViewModel();
    hallName_->SetText(model->ParkingHallName);
    model->HallImageSprite().Subscribe(bindings, [this](const std::optional<scene::Sprite>& sprite) {
        icon_->SetSprite(sprite);
        // The picture is hidden when the sheet has no icon for the hall, so no empty frame shows.
        icon_->Object()->SetActive(sprite.has_value());
    });
    // Price, regular price and the price flag change one after another, so each change redraws
    // from all three current values and the last one leaves the texts right.
    model->Price().Subscribe(bindings, [this](Cents) { UpdatePrices(); });
    model->DefaultPrice().Subscribe(bindings, [this](Cents) { UpdatePrices(); });
    model->HasPrice().Subscribe(bindings, [this](bool) { UpdatePrices(); });
    model->PricingLabel().Subscribe(bindings, [this](const std::optional<QString>& label) {
        // An empty label hides the badge just as a missing one does.
        pricingLabel_->SetActive(label.has_value() && !label->isEmpty());
        pricingLabelText_->SetText(label.value_or(QString()));
    });
    model->Availability().Subscribe(bindings, [this](Availability availability) { ApplyAvailability(availability); });
    // Either date redraws the whole range from the model, which is why the value passed in is
    // ignored.
    const auto dates = [this](const QDateTime&) {
        const auto& tile = ViewModel();
        // The traveller's days are the airport's.
        const QDateTime start = TimeManager::UTCToVarnholmTime(tile->StartDate().Value());
        const QDateTime end = TimeManager::UTCToVarnholmTime(tile->EndDate().Value());
        dateText_->SetText(QStringLiteral("%1 - %2").arg(start.toString(QStringLiteral("dd.MM.yyyy")),
                                                         end.toString(QStringLiteral("dd.MM.yyyy"))));
    };
    model->StartDate().Subscribe(bindings, dates);
    model->EndDate().Subscribe(bindings, dates);
    (model->IsSelected->AsObservable() | rx::DistinctUntilChanged()).Subscribe(bindings, [this](bool selected) {
        // Silent, so a choice made by the model is not reported back to it as a tap.
        toggle_->SetIsOnWithoutNotify(selected);
    });
    showingTerminal1_ = true;
    ShowDistance(true);
    // Stops the previous model's timer and any flip under way; Clear, unlike Dispose, leaves the
    // group usable for the new timer.
    flip_.Clear();
    if (const auto manager = ViewManager::Instance()) {
        rx::Interval(manager->GetClock(), std::chrono::seconds(5)).Subscribe(flip_, [this](std::int64_t) {
            FlipDistance();
        });
    }
}

// The timer is not part of the model's bindings, so a tick may find no model; the texts then stay
// as they are.
void ParkingPlaceControl::ShowDistance(bool terminal1) {
    const auto& model = ViewModel();
    if (!model) {
        return;
    }
    distanceText_->SetText(terminal1 ? model->T1DistanceString.Value() : model->T2DistanceString.Value());
    distanceExplanation_->SetText(ParkingTexts::Text(terminal1 ? model->T1DistanceExplanationKey.Value()
                                                               : model->T2DistanceExplanationKey.Value()));
}

// Squashes the distance row to no height, swaps the terminal, then stretches it back, so the text
// changes while it cannot be seen.
void ParkingPlaceControl::FlipDistance() {
    // The animation steps hold this guarded pointer rather than the raw member: once the object is
    // gone, reading gives 1 and writing does nothing.
    const scene::ScenePtr<scene::SceneObject> distance(distance_);
    const auto scaleY = [distance] { return distance ? distance->LocalScale().y() : 1.0; };
    const auto setScaleY = [distance](double y) {
        if (distance) {
            distance->SetLocalScale(QPointF(distance->LocalScale().x(), y));
        }
    };
    ParkingAnimations::Value(scaleY, setScaleY, 0, 0.2, QEasingCurve::InQuad, flip_)->Then([this, scaleY, setScaleY] {
        showingTerminal1_ = !showingTerminal1_;
        ShowDistance(showingTerminal1_);
        ParkingAnimations::Value(scaleY, setScaleY, 1, 0.2, QEasingCurve::OutQuad, flip_);
    });
}

void ParkingPlaceControl::UpdatePrices() {
    const auto& model = ViewModel();
    if (!model->HasPrice().Value()) {
        // A period the hall has no price for shows none rather than a stale one.
        priceText_->SetText(QString());
        regularPrice_->SetActive(false);
        return;
    }
    priceText_->SetText(ParkingTexts::Price(model->Price().Value(), false));
    // The regular price appears only beside a lower one: 4500 against 6000 cents shows it, 6000
    // against 6000 does not.
    const bool discounted = model->Price().Value() < model->DefaultPrice().Value();
    regularPrice_->SetActive(discounted);
    regularPriceText_->SetText(ParkingTexts::Price(model->DefaultPrice().Value(), false));
}

void ParkingPlaceControl::ApplyAvailability(Availability availability) {
    const QColor color = ColorDefinitions::Instance().GetColor(ParkingAvailabilityUtil::GetColor(availability));
    availabilityText_->SetText(ParkingTexts::Text(ParkingAvailabilityUtil::GetStringKey(availability)));
    availabilityText_->SetColor(color);
    availabilityDot_->SetColor(color);
    // A hall without a price for the stay also arrives as Full, so it too turns grey, loses its
    // shadow and cannot be tapped.
    const bool full = availability == Availability::Full;
    toggle_->SetInteractable(!full);
    card_->SetColor(full ? QColor::fromRgbF(0.93f, 0.93f, 0.93f, 1) : cardColor_);
    shadow_->SetColor(full ? QColor::fromRgbF(1, 1, 1, 0) : shadowColor_);
}

void ParkingPlaceControl::OnDestroying() {
    // Both groups end before the base class tears down, so no tick or tap handler runs on a
    // half-destroyed tile.
    flip_.Dispose();
    life_.Dispose();
    CustomControl::OnDestroying();
}

}  // namespace varnholm
