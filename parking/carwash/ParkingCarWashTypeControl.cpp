/*
 * Keeps one wash type's texts and optional toggle in step with its view model, in both directions.
 * A user's choice travels from the toggle to IsSelected, and IsSelected comes back through a
 * setter that raises no change event, so the two do not chase each other. The toggle listener and
 * the opening fade belong to life_ and last until the control is destroyed, while the model
 * subscriptions go into the bindings container passed in.
 */
#include "parking/carwash/ParkingCarWashTypeControl.h"

#include "parking/common/ParkingAnimations.h"
#include "parking/common/ParkingTexts.h"
#include "platform/rx/DistinctUntilChanged.h"

namespace varnholm {

void ParkingCarWashTypeControl::OnCreated() {
    CustomControl::OnCreated();
    if (_placeToggle) {
        _placeToggle->ValueChanged().Subscribe(life_, [this](bool on) {
            // The listener is not tied to one binding, so it looks the view model up on each
            // change and ignores the change while there is none.
            if (ViewModel()) {
                ViewModel()->IsSelected->SetValue(on);
            }
        });
    }
    ParkingAnimations::Fade(_canvasGroup, 0, 1, 1, life_);
}

void ParkingCarWashTypeControl::SetBindingsOverride(rx::CompositeDisposable& bindings) {
    const auto& model = ViewModel();
    model->ParkingHallName.Subscribe(bindings, [this](const QString& name) { _name->SetText(name); });
    model->Price.Subscribe(bindings, [this](Cents price) { _price->SetText(ParkingTexts::Price(price, false)); });
    if (_placeToggle) {
        (model->IsSelected->AsObservable() | rx::DistinctUntilChanged()).Subscribe(bindings, [this](bool selected) {
            _placeToggle->SetIsOnWithoutNotify(selected);
            if (_selectedMark) {
                _selectedMark->SetActive(selected);
            }
        });
        model->HasPrice.Subscribe(bindings, [this](bool priced) {
            _placeToggle->SetInteractable(priced);
            _canvasGroup->SetAlpha(priced ? 1 : 0.5);
        });
    }
}

void ParkingCarWashTypeControl::OnDestroying() {
    life_.Dispose();
    CustomControl::OnDestroying();
}

}  // namespace varnholm
