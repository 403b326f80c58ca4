/*
 * Gives the map screen its analytics name and title once, in the constructor; neither depends on
 * any model.
 */
#include "parking/map/ParkingMapPresenter.h"

#include "shell/chrome/TitleBarOptions.h"

namespace varnholm {

ParkingMapPresenter::ParkingMapPresenter() {
    SetAnalyticsName(QStringLiteral("Parking Map"));
    auto options = std::make_shared<varnholm::TitleBarOptions>();
    options->TitleKey = QStringLiteral("Parking.Map.Title");
    SetTitleBarOptions(options);
}

}  // namespace varnholm
