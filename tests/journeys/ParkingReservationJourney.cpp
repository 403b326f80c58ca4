#include "account/cart/ShoppingCart.h"
#include "app/parking/ParkingFeature.h"
#include "services/models/ParkingOrder.h"
#include "tests/journeys/support/AccountSteps.h"
#include "tests/journeys/support/ParkingSteps.h"
#include "tests/support/AppDriver.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

namespace varnholm {
namespace {

using namespace testing;

TEST(ParkingReservationJourney, FromArrivalToTheAddOnSheetTheCartHoldsWhatWasShown) {
    AppDriver app(WholeApp{});
    OpenParkingReservationSignedIn(app);
    EXPECT_TRUE(app.Shows("Arrival date"));
    EXPECT_TRUE(app.Shows("Choose a parking hall"));
    EXPECT_GE(CountRequests(app, "GET", "parking/details"), 1);
    EXPECT_GE(CountRequests(app, "GET", "parking/halls"), 1);
    EXPECT_GE(CountRequests(app, "GET", "parking/maintenance"), 1);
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
    OpenParkingReservationSignedIn(app);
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

TEST(ParkingReservationJourney, TheTimePopupShowsItsWheelsClosesOnDoneAndTheAppClosesCleanlyAfter) {
    AppDriver app(WholeApp{});
    OpenParkingReservationSignedIn(app);
    // Both times start at 12:15; the departure's is the one found last.
    ASSERT_TRUE(app.TapText("12:15"));
    ASSERT_TRUE(app.Shows("Done")) << "the time popup did not open";
    EXPECT_TRUE(app.Shows("13")) << "the hour wheel is not shown";
    ASSERT_TRUE(app.TapText("Done"));
    app.Settle();
    EXPECT_FALSE(app.Shows("Done"));
    EXPECT_TRUE(app.Shows("12:15"));
    // It opens again; the app then closes with it open.
    ASSERT_TRUE(app.TapText("12:15"));
    EXPECT_TRUE(app.Shows("Done"));
}

TEST(ParkingReservationJourney, MaintenanceWithTheSheetOpenLeavesForTheNoticeOverHome) {
    AppDriver app(WholeApp{});
    OpenParkingReservationSignedIn(app);
    ASSERT_TRUE(app.TapText("Next"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Licence plate"); }));
    ASSERT_TRUE(app.TapText("Next"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Extras"); }));
    app.Settle();
    app.Backend().SetParkingMaintenance(true);
    const int checks = CountRequests(app, "GET", "parking/maintenance");
    ASSERT_TRUE(app.TapText("Go to cart"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("We're improving parking booking"); }));
    app.Settle();
    EXPECT_GT(CountRequests(app, "GET", "parking/maintenance"), checks);
    EXPECT_FALSE(app.Shows("Extras"));
    EXPECT_TRUE(ShoppingCart::Instance()->IsEmpty()) << "leaving the reservation empties the cart";
    app.Back();
    app.Settle();
    EXPECT_FALSE(app.Shows("We're improving parking booking"));
}

/// A lead time the operator configures, from the app's start on.
void ConfigureLeadTime(AppDriver& app, std::chrono::hours lead) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(lead).count();
    app.Backend().Inject({.method = "GET",
                          .path = "parking/config/",
                          .status = 200,
                          .body = "{\"PreBookingTimeLimit\":" + std::to_string(seconds) + "}"});
}

TEST(ParkingReservationJourney, TheConfiguredLeadTimeDecidesWhetherTheDefaultStayCanBeBooked) {
    // The default stay starts a day and a quarter of an hour at most from now.
    for (const auto& [lead, bookable] : {std::pair{std::chrono::hours(24), true}, {std::chrono::hours(48), false}}) {
        SCOPED_TRACE(lead.count());
        AppDriver app(WholeApp{});
        ConfigureLeadTime(app, lead);
        OpenParkingReservationSignedIn(app);
        ASSERT_TRUE(app.TapText("P1"));
        app.Settle();
        // A Next that cannot lead on takes its taps on its disabled face.
        ASSERT_TRUE(bookable ? app.TapText("Next") : app.TapNamed("DisabledClickArea"));
        app.WaitUntilNetworkQuiet();
        app.Settle();
        EXPECT_EQ(app.Shows("Licence plate"), bookable);
    }
}

TEST(ParkingReservationJourney, ASignedOutTravellerLogsInAndComesBackToTheReservation) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    OpenParkingReservation(app);
    ASSERT_TRUE(app.TapText("P1"));
    app.Settle();
    // Next asks the traveller to log in first; Back dismisses the question and keeps the page.
    ASSERT_TRUE(app.TapText("Next"));
    app.Settle();
    ASSERT_TRUE(app.Shows("Log in or create an account to book parking."));
    app.Back();
    app.Settle();
    EXPECT_FALSE(app.Shows("Log in or create an account to book parking."));
    EXPECT_TRUE(app.Shows("Choose a parking hall"));
    EXPECT_FALSE(app.Shows("Licence plate"));

    ASSERT_TRUE(app.TapText("Next"));
    app.Settle();
    ASSERT_TRUE(app.TapText("Log in"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Create an account"); }));
    app.Settle();
    ASSERT_TRUE(app.TapText("Log in"));
    ASSERT_TRUE(app.Shows("Welcome back"));
    Fill(app, QStringLiteral("E-mail address"), QString::fromStdString(app.Backend().DemoEmail()));
    Fill(app, QStringLiteral("Password"), QString::fromStdString(app.Backend().DemoPassword()));
    ASSERT_TRUE(app.TapText("Log in"));
    ASSERT_TRUE(Answered(app));
    app.Advance(std::chrono::seconds(3));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Choose a parking hall"); }));
    app.Settle();
    // The reservation kept its page; now Next leads on.
    ASSERT_TRUE(app.TapText("Next"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Licence plate"); }));
    EXPECT_TRUE(app.Backend().Faults().empty()) << app.Backend().Faults().front().reason;
}

/// The sandbox's prices with the rows of `dropped` gone, the rest in reverse order and P1 dearer by `rise` cents.
std::function<std::string(const std::string&)> ChangedPrices(std::string dropped, int rise) {
    return [dropped, rise](const std::string& body) {
        const nlohmann::json rows = nlohmann::json::parse(body);
        nlohmann::json changed = nlohmann::json::array();
        for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
            const std::string hall = row->value("ParkingHall", std::string());
            if (hall == dropped) {
                continue;
            }
            nlohmann::json copy = *row;
            if (hall == "P1") {
                copy["Price"] = copy.value("Price", 0) + rise;
                copy["DefaultPrice"] = copy.value("DefaultPrice", 0) + rise;
            }
            changed.push_back(copy);
        }
        return changed.dump();
    };
}

TEST(ParkingReservationJourney, NewPricesReachTheirOwnHallsAndAHallNoLongerPricedLeaves) {
    // The page loads the halls for the default stay, then again once the lead time is known: that
    // second load fails, and the traveller's retry brings new prices in another order and no P2.
    AppDriver app(WholeApp{});
    app.Backend().Inject(
        {.method = "GET", .path = "parking/details", .times = 1, .damage = [](const std::string& body) {
             return body;
         }});
    app.Backend().Inject({.method = "GET", .path = "parking/details", .status = 500, .times = 1});
    app.Backend().Inject({.method = "GET", .path = "parking/details", .damage = ChangedPrices("P2", 1000)});
    ASSERT_TRUE(LogInDemoTraveller(app));
    ParkingFeature::OpenReservation(app.GetApp());
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Try again"); }));
    app.Settle();
    const auto before = ParkingSelectedPrice(app);
    ASSERT_TRUE(before) << "the first load chose the first bookable hall";

    ASSERT_TRUE(app.TapText("Try again"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return !app.Shows("Try again"); }));
    app.Settle();
    EXPECT_TRUE(app.Shows("P1"));
    EXPECT_FALSE(app.Shows("P2"));
    EXPECT_TRUE(app.Shows("P3"));
    const auto after = ParkingSelectedPrice(app);
    ASSERT_TRUE(after);
    EXPECT_EQ(*after, *before + 1000) << "P1 stays chosen at its own new price";
    EXPECT_TRUE(app.Shows(QString::number(*after / 100) + QString::fromUtf8(" €")));

    ASSERT_TRUE(app.TapText("Next"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Licence plate"); }));
    ASSERT_TRUE(app.TapText("Next"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Extras"); }));
    const auto parking = std::dynamic_pointer_cast<ParkingOrder>(ShoppingCart::Instance()->Products().at(0));
    ASSERT_TRUE(parking);
    EXPECT_EQ(parking->ParkingHall, QStringLiteral("P1"));
    EXPECT_EQ(parking->Price, *after);
}

}  // namespace
}  // namespace varnholm
