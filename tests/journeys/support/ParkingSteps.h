#pragma once

#include "app/parking/ParkingFeature.h"
#include "parking/reservation/ParkingPresenter.h"
#include "parking/times/ParkingPlaceTimePageViewModel.h"
#include "shell/navigation/ViewManager.h"
#include "tests/journeys/support/DemoLogin.h"
#include "tests/support/AppDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

namespace varnholm::testing {

/// How many requests of `method` reached a path that starts with `pathStart`.
inline int CountRequests(const AppDriver& app, const std::string& method, const std::string& pathStart) {
    const auto requests = app.Requests();
    return static_cast<int>(std::count_if(requests.begin(), requests.end(), [&](const sandbox::LoggedRequest& request) {
        return request.method == method && request.path.rfind(pathStart, 0) == 0;
    }));
}

/// The reservation's first page with its halls loaded, for whoever is signed in.
inline void OpenParkingReservation(AppDriver& app) {
    ParkingFeature::OpenReservation(app.GetApp());
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("P1") && app.Shows("P3"); }));
    app.Settle();
}

/// The signed-in demo traveller on the reservation's first page.
inline void OpenParkingReservationSignedIn(AppDriver& app) {
    ASSERT_TRUE(LogInDemoTraveller(app));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    OpenParkingReservation(app);
}

/// The price of the hall chosen on the reservation's first page; none away from that page.
inline std::optional<Cents> ParkingSelectedPrice(AppDriver& app) {
    const auto* screen = dynamic_cast<ParkingPresenter*>(app.GetApp().Navigation().TopPresenterOnStack());
    const auto page = screen && screen->ViewModel() ? std::dynamic_pointer_cast<ParkingPlaceTimePageViewModel>(
                                                          screen->ViewModel()->CurrentPageViewModel().Value())
                                                    : nullptr;
    const auto hall = page ? page->PlacesVM->SelectedParkingPlace().Value() : nullptr;
    return hall ? std::optional(hall->Price().Value()) : std::nullopt;
}

/// From the first page, with `hall` chosen, through the contact page to the add-on sheet.
inline void GoToTheAddOnSheet(AppDriver& app, const char* hall) {
    ASSERT_TRUE(app.TapText(QString::fromLatin1(hall)));
    app.Settle();
    ASSERT_TRUE(app.TapText("Next"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Licence plate"); }));
    ASSERT_TRUE(app.TapText("Next"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Extras"); }));
    app.Settle();
}

}  // namespace varnholm::testing
