#include "account/cart/ShoppingCart.h"
#include "account/login/LoginSubmission.h"
#include "app/BackendServices.h"
#include "app/parking/ParkingFeature.h"
#include "services/backend/TrevalisAPI.h"
#include "services/models/Order.h"
#include "services/models/ParkingOrder.h"
#include "services/session/UserAccessData.h"
#include "services/session/UserData.h"
#include "services/time/TimeManager.h"
#include "tests/support/AppDriver.h"

#include <QUuid>

#include <gtest/gtest.h>

#include <algorithm>

namespace varnholm {
namespace {

using testing::AppDriver;
using testing::WholeApp;

int Count(const AppDriver& app, const std::string& method, const std::string& pathStart) {
    const auto requests = app.Requests();
    return static_cast<int>(std::count_if(requests.begin(), requests.end(), [&](const sandbox::LoggedRequest& request) {
        return request.method == method && request.path.rfind(pathStart, 0) == 0;
    }));
}

/// Signs the sandbox's demo traveller in, as the login screen would.
void LogIn(AppDriver& app) {
    LoginSubmission submission;
    submission.email = QString::fromStdString(app.Backend().DemoEmail());
    submission.password = QStringLiteral("Journey-Demo-1");
    submission.clientId = QStringLiteral("journey");
    submission.appVersion = QStringLiteral("1.0.0");
    submission.uniqueDeviceToken = QUuid::createUuid();
    std::shared_ptr<LoginUserResponse> reply;
    auto login = app.Services().Api()->LoginUser(submission.ToRequest()).Subscribe([&](const auto& r) { reply = r; });
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return reply != nullptr; }));
    app.Services().User()->Login(std::make_shared<UserAccessData>(*reply, app.Services().Time()->ServerUTCTime()),
                                 false);
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
}

/// The signed-in traveller on the reservation's first page, its halls loaded.
void OpenReservation(AppDriver& app) {
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    LogIn(app);
    ParkingFeature::OpenReservation(app.GetApp());
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("P1") && app.Shows("P3"); }));
    app.Settle();
}

TEST(ParkingReservationJourney, FromArrivalToTheAddOnSheetTheCartHoldsWhatWasShown) {
    AppDriver app(WholeApp{});
    OpenReservation(app);
    EXPECT_TRUE(app.Shows("Arrival date"));
    EXPECT_TRUE(app.Shows("Choose a parking hall"));
    EXPECT_GE(Count(app, "GET", "parking/details"), 1);
    EXPECT_GE(Count(app, "GET", "parking/halls"), 1);
    EXPECT_GE(Count(app, "GET", "parking/maintenance"), 1);
    // The default stay of a week: P4 sells a week at most and shows its week's price.
    const auto cart = ShoppingCart::Instance();

    ASSERT_TRUE(app.TapText("P3"));
    app.Settle();
    ASSERT_TRUE(app.TapText("Next"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Licence plate"); }));
    EXPECT_TRUE(app.Shows("P3"));
    ASSERT_TRUE(app.TapText("Next"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Extras"); }));
    app.Settle();
    ASSERT_EQ(cart->Products().size(), 1u);
    const auto parking = std::dynamic_pointer_cast<ParkingOrder>(cart->Products()[0]);
    ASSERT_TRUE(parking);
    EXPECT_EQ(parking->ParkingHall, QStringLiteral("P3"));
    // P3 has no car wash: its tile says so and cannot be opened.
    EXPECT_TRUE(app.Shows("Not available in this hall"));
    EXPECT_TRUE(app.Shows("1"));
    EXPECT_TRUE(app.Backend().Faults().empty()) << app.Backend().Faults().front().reason;
}

TEST(ParkingReservationJourney, TheCarWashPageShowsTheParkedHallsPricesAndTheOrdersPlate) {
    AppDriver app(WholeApp{});
    OpenReservation(app);
    ASSERT_TRUE(app.TapText("P1"));
    app.Settle();
    ASSERT_TRUE(app.TapText("Next"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Licence plate"); }));
    ASSERT_TRUE(app.TapText("Next"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Car wash"); }));
    app.Settle();
    EXPECT_TRUE(app.Shows("39 €")) << "the tile shows the hall's cheapest wash";
    ASSERT_TRUE(app.TapText("Car wash"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("CHOOSE A WASH"); }));
    app.Settle();
    EXPECT_TRUE(app.Shows("Interior cleaning"));
    EXPECT_TRUE(app.Shows("49 €"));
    EXPECT_TRUE(app.Shows("79 €"));
    ASSERT_TRUE(app.TapText("Exterior wash"));
    // Without a car model nothing can be added: the cart keeps its parking order alone.
    ASSERT_TRUE(app.TapNamed("CloseButton"));
    app.Settle();
    EXPECT_TRUE(app.Shows("MAKE YOUR TRIP EASIER"));
    EXPECT_EQ(ShoppingCart::Instance()->Products().size(), 1u);
    EXPECT_TRUE(app.Backend().Faults().empty()) << app.Backend().Faults().front().reason;
}

TEST(ParkingReservationJourney, MaintenanceWithTheSheetOpenLeavesForTheNoticeOverHome) {
    AppDriver app(WholeApp{});
    OpenReservation(app);
    ASSERT_TRUE(app.TapText("Next"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Licence plate"); }));
    ASSERT_TRUE(app.TapText("Next"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Extras"); }));
    app.Settle();
    app.Backend().SetParkingMaintenance(true);
    const int checks = Count(app, "GET", "parking/maintenance");
    ASSERT_TRUE(app.TapText("Go to cart"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("We're improving parking booking"); }));
    app.Settle();
    EXPECT_GT(Count(app, "GET", "parking/maintenance"), checks);
    EXPECT_FALSE(app.Shows("Extras"));
    EXPECT_TRUE(ShoppingCart::Instance()->IsEmpty()) << "leaving the reservation empties the cart";
    app.Back();
    app.Settle();
    EXPECT_FALSE(app.Shows("We're improving parking booking"));
}

}  // namespace
}  // namespace varnholm
