/*
 * Opens the travel screens by handing a newly built view model to the navigation manager through
 * one shared helper. Contact us instead names its presenter type, so no view model is made here.
 * The calls do nothing while no navigation manager is running.
 */
#include "app/travel/TravelRoutes.h"

#include "shell/chrome/SideMenu.h"
#include "shell/navigation/ViewManager.h"
#include "shell/popups/OverlayManager.h"
#include "travel/common/TravelContext.h"
#include "travel/contact/ContactUsPresenter.h"
#include "travel/flights/FlightsPresenterVM.h"
#include "travel/news/NewsroomPresenterVM.h"
#include "travel/news/TrafficNewsPresenterVM.h"
#include "travel/security/SecurityForecastPresenterVM.h"
#include "ui/popups/OkCancelPopupControlViewModel.h"

namespace varnholm::TravelRoutes {
namespace {

void Open(const ViewModelPtr& viewModel) {
    if (const auto navigation = ViewManager::Instance()) {
        navigation->AddContentPresenter(viewModel);
    }
}

}  // namespace

// With no overlay manager this returns without calling closed, so callers must not depend on an
// answer.
void OpenFlightDatePopup(std::shared_ptr<FlightDatePickerVM> picker, std::function<void(PopupResult)> closed) {
    const auto overlay = OverlayManager::Instance();
    if (!overlay) {
        return;
    }
    auto popup = std::make_shared<OkCancelPopupControlViewModel>(QStringLiteral("Flights.Filter.DatePopupTitle"),
                                                                 std::move(picker), ColorName::MediumGrayBackground,
                                                                 ColorName::QuendraDB50, ColorName::BrightBlue, 260.0f);
    // Captured by copy, because the popup can close after this call has returned.
    overlay->Show<PopupResult>(popup)->AsClosing([closed](const PopupResult& result) { closed(result); });
}

// Needs a running travel context, and lends the view model the popup opener so that it can ask for
// a date.
void OpenFlights() {
    if (const auto context = RunningTravelContext()) {
        Open(std::make_shared<FlightsPresenterVM>(*context, OpenFlightDatePopup));
    }
}

void OpenSecurityForecast() {
    Open(std::make_shared<SecurityForecastPresenterVM>());
}

void OpenNewsroom() {
    Open(std::make_shared<NewsroomPresenterVM>(float(SideMenu::SlideOutDuration)));
}

void OpenTrafficNews(const QString& article) {
    Open(std::make_shared<TrafficNewsPresenterVM>(article));
}

void OpenContactUs() {
    if (const auto navigation = ViewManager::Instance()) {
        navigation->AddContentPresenter<ContactUsPresenter>(false);
    }
}

}  // namespace varnholm::TravelRoutes
