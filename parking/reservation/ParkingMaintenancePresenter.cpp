/*
 * Gives the maintenance notice a fixed title bar whose close button navigates back, and hands the
 * view model's content to the stack control.
 */
#include "parking/reservation/ParkingMaintenancePresenter.h"

#include "shell/chrome/TitleBarOptions.h"
#include "shell/navigation/ViewManager.h"

namespace varnholm {

ParkingMaintenancePresenter::ParkingMaintenancePresenter() {
    auto options = std::make_shared<varnholm::TitleBarOptions>();
    options->TitleKey = QStringLiteral("Parking.Title");
    options->HideNavigationButton = true;
    // The action holds a bare this, so it must not run once the presenter is gone.
    options->CloseButtonAction = [this] { OnCloseClicked(); };
    titleBarOptions_.SetValue(options);
}

void ParkingMaintenancePresenter::OnCloseClicked() {
    if (const auto manager = ViewManager::Instance()) {
        manager->Back();
    }
}

void ParkingMaintenancePresenter::SetBindingsOverride(rx::CompositeDisposable& bindings) {
    ViewModel()->Content.Subscribe(bindings, [this](const std::shared_ptr<StackLayoutViewModel>& content) {
        // The control is null until the scene assigns it; content published before then is
        // skipped.
        if (_content) {
            _content->SetViewModel(content);
        }
    });
}

}  // namespace varnholm
