/*
 * Connects the arrival and departure page to its view model, keeps the price text in step with the
 * selected price, and fades the page in and out.
 */
#include "parking/times/ParkingPlaceTimePage.h"

#include "parking/common/ParkingAnimations.h"
#include "parking/common/ParkingTexts.h"

namespace varnholm {

void ParkingPlaceTimePage::SetBindingsOverride(rx::CompositeDisposable& bindings) {
    const auto& model = ViewModel();
    header_->SetViewModel(model->HeaderVM);
    places_->SetViewModel(model->PlacesVM);
    nextButton_->SetViewModel(model->NextButton);
    model->SelectedPrice().Subscribe(bindings,
                                     [this](Cents price) { priceText_->SetText(ParkingTexts::Price(price, false)); });
}

AsyncHandle<> ParkingPlaceTimePage::OpenAnimation() {
    return ParkingAnimations::Fade(canvasGroup_, 0, 1, 0.33, animations_);
}

AsyncHandle<> ParkingPlaceTimePage::CloseAnimation() {
    // Starts from the current alpha, so a page closed halfway through opening fades from 0.5 to 0
    // without first jumping to 1.
    return ParkingAnimations::Fade(canvasGroup_, canvasGroup_ ? canvasGroup_->Alpha() : 1, 0, 0.33, animations_);
}

}  // namespace varnholm
