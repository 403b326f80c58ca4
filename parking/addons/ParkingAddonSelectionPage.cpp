/*
 * Connects the selection page's view model to its label and three tile hosts, and fades the page's
 * canvas group in and out through ParkingAnimations.
 */
#include "parking/addons/ParkingAddonSelectionPage.h"

#include "parking/common/ParkingAnimations.h"

namespace varnholm {

void ParkingAddonSelectionPage::SetBindingsOverride(rx::CompositeDisposable& bindings) {
    const auto& model = ViewModel();
    model->OptionsHeaderVM->TextKey().Subscribe(bindings, [this](const std::optional<QString>& key) {
        _optionsHeaderLabel->SetLocalizedKey(key.value_or(QString()));
    });
    _premiumLaneButton->SetViewModel(model->PremiumLaneVM);
    _carWashButton->SetViewModel(model->CarWashVM);
    _comingSoonButton->SetViewModel(model->ComingSoonVM);
}

AsyncHandle<> ParkingAddonSelectionPage::OpenAnimation() {
    return ParkingAnimations::Fade(_canvasGroup, 0, 1, 0.33, animations_);
}

AsyncHandle<> ParkingAddonSelectionPage::CloseAnimation() {
    // Starts from the present opacity: a page closed at 0.4 fades from 0.4 to 0 without first
    // jumping to 1.
    return ParkingAnimations::Fade(_canvasGroup, _canvasGroup ? _canvasGroup->Alpha() : 1, 0, 0.33, animations_);
}

}  // namespace varnholm
