/*
 * Binds the two input fields to their fixed hosts and rebuilds the wash-type cards from each list
 * that ListItemViewModels delivers, with one scene object per card view model. Opening and closing
 * fade the canvas group.
 */
#include "parking/carwash/ParkingCarWashPage.h"

#include "parking/common/ParkingAnimations.h"
#include "platform/scene/SceneObject.h"
#include "shell/navigation/ViewManager.h"

namespace varnholm {

void ParkingCarWashPage::SetBindingsOverride(rx::CompositeDisposable& bindings) {
    const auto& model = ViewModel();
    licensePlateHost_->SetViewModel(model->LicensePlateInputField);
    carModelHost_->SetViewModel(model->CarModelInputField);
    model->ListItemViewModels.Subscribe(
        bindings, [this](const std::vector<ParkingCarWashPageViewModel::CardPtr>& cards) {
            // The old objects are destroyed before new ones are made, so a second list replaces
            // the cards instead of adding to them. With no ViewManager, the page ends up without
            // cards.
            for (const auto& old : cards_) {
                if (old) {
                    old->Destroy();
                }
            }
            cards_.clear();
            const auto manager = ViewManager::Instance();
            for (const auto& card : cards) {
                if (manager) {
                    cards_.emplace_back(manager->ViewFactory().Instantiate(card, types_));
                }
            }
        });
}

AsyncHandle<> ParkingCarWashPage::OpenAnimation() {
    return ParkingAnimations::Fade(canvasGroup_, 0, 1, 0.33, animations_);
}

AsyncHandle<> ParkingCarWashPage::CloseAnimation() {
    return ParkingAnimations::Fade(canvasGroup_, canvasGroup_ ? canvasGroup_->Alpha() : 1, 0, 0.33, animations_);
}

}  // namespace varnholm
