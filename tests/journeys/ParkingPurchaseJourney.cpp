/*
 * Buys parking with its add-ons from the add-on sheet and compares the order sent to the backend
 * with the cart and the prices on screen. The fixture signs in, reserves P1 and opens the sheet
 * before a test body runs. The helpers then add passengers and a wash, each ending back on the
 * selection page where the next one starts. Pay goes through checkout and returns the body of the
 * created order for the tests to take apart. Amounts are in cents throughout.
 */
#include "account/cart/ShoppingCart.h"
#include "services/models/CarWashOrder.h"
#include "services/models/ParkingOrder.h"
#include "services/models/PremiumLaneOrder.h"
#include "tests/journeys/support/AccountSteps.h"
#include "tests/journeys/support/ParkingSteps.h"
#include "tests/support/AppDriver.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace varnholm {
namespace {

using namespace testing;

/// The signed-in traveller's reservation of P1 on its add-on sheet.
class ParkingPurchaseJourney : public ::testing::Test {
protected:
    // A skip in SetUp keeps GoogleTest from running the test body, so the tests do not fail while
    // no checkout can be opened.
    void SetUp() override {
        if (!parking::ParkingEnvironment::Current().openCheckout) {
            GTEST_SKIP() << "the app does not open checkout from the parking add-on sheet yet";
        }
        OpenParkingReservationSignedIn(app);
        GoToTheAddOnSheet(app, "P1");
    }

    // Returns the first product of type T, or null when the cart has none. The pointer shares
    // ownership, so the item stays readable after the cart is emptied.
    template <class T>
    std::shared_ptr<T> InCart() const {
        for (const auto& product : ShoppingCart::Instance()->Products()) {
            if (auto item = std::dynamic_pointer_cast<T>(product)) {
                return item;
            }
        }
        return nullptr;
    }

    /// Types into the passenger card's field captioned `caption`.
    void Enter(const char* caption, const char* text) {
        Fill(app, QString::fromUtf8(caption), QString::fromUtf8(text));
    }

    /// The premium lane for the traveller from the profile and a second passenger.
    void AddTwoPassengers() {
        // A failed assertion in a helper ends the helper but not the test that called it, which
        // goes on to its own checks.
        ASSERT_TRUE(app.TapText("Premium security lane"));
        ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Save passenger"); }));
        app.Settle();
        // The first card is saved as the profile filled it in; just the second passenger is typed.
        ASSERT_TRUE(app.TapText("Save passenger"));
        ASSERT_TRUE(app.TapText("Add a passenger"));
        Enter("First names", "Eero");
        Enter("Last name", "Virtanen");
        ASSERT_TRUE(app.TapText("Save passenger"));
        ASSERT_TRUE(app.TapText("Add to cart"));
        ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("MAKE YOUR TRIP EASIER"); }));
        app.Settle();
    }

    /// A car wash of `wash` for the parked car, whose plate comes from the parking order.
    void AddWash(const char* wash) {
        ASSERT_TRUE(app.TapText("Car wash"));
        ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("CHOOSE A WASH"); }));
        app.Settle();
        // Tapping the wash that is already chosen clears it, so the caller has to pass a different
        // one.
        ASSERT_TRUE(app.TapText(QString::fromUtf8(wash)));
        // The model is typed for the first wash only. With a wash already in the cart, the form is
        // expected to hold it.
        if (!InCart<CarWashOrder>()) {
            Fill(app, QStringLiteral("Car make and model"), QStringLiteral("Skoda Octavia"));
        }
        ASSERT_TRUE(app.TapText("Add to cart"));
        ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("MAKE YOUR TRIP EASIER"); }));
        app.Settle();
    }

    /// Pays for the cart from the sheet and returns the order that was created.
    nlohmann::json Pay() {
        // Expectations are used here because GoogleTest's assertions need a function that returns
        // void, and this one returns the order.
        EXPECT_TRUE(app.TapText("Go to cart"));
        EXPECT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Pay now"); }))
            << app.VisibleTexts().join(" | ").toStdString();
        EXPECT_TRUE(app.TapText("I accept the"));
        EXPECT_TRUE(app.TapText("Pay now"));
        // Waits for the completing request, so the order has been both created and completed
        // before its body is read.
        EXPECT_TRUE(app.WaitUntilNetworkQuiet([&] { return CountRequests(app, "POST", "order/CompleteOrder/") > 0; }));
        const auto created = RequestsTo(app, "POST", "order/CreateOrder");
        EXPECT_EQ(created.size(), 1u);
        // An empty list gives a null JSON value, as back() needs at least one request.
        return created.empty() ? nlohmann::json() : nlohmann::json::parse(created.back().body);
    }

    // GoogleTest builds a new fixture for each test, so this app is started afresh and is ready
    // before SetUp uses it.
    AppDriver app{WholeApp{}};
};

TEST_F(ParkingPurchaseJourney, ParkingWithTwoPassengersAndAWashIsPaidAtTheTotalShown) {
    // Held from before payment, so its price can still be compared once the cart is empty.
    const auto parking = InCart<ParkingOrder>();
    ASSERT_TRUE(parking);
    AddTwoPassengers();
    AddWash("Exterior wash");
    const auto cart = ShoppingCart::Instance();
    ASSERT_EQ(cart->Products().size(), 3u);
    const Cents total = cart->TotalPrice.Value();
    // Two lane places at 1500 and an exterior wash at 3900 add 6900 to the parking price.
    EXPECT_EQ(total, parking->Price + 2 * 1500 + 3900);
    // The division drops the cents: with parking at 17300 the total is 24200, shown as "242 €".
    EXPECT_TRUE(app.Shows(QString::number(total / 100) + QString::fromUtf8(" €")));

    const nlohmann::json order = Pay();
    // The order's total has to equal what the cart showed. The default of 0 makes a missing key
    // fail the comparison.
    EXPECT_EQ(order.value("TotalPrice", 0LL), total);
    EXPECT_EQ(order["ParkingOrder"].value("price", 0LL), parking->Price);
    EXPECT_EQ(order["ParkingOrder"].value("parkingHall", std::string()), "P1");
    EXPECT_EQ(order["PremiumLaneOrder"].value("TotalPrice", 0LL), 2 * 1500);
    ASSERT_EQ(order["PremiumLaneOrder"]["premiumLaneOrderNames"].size(), 2u);
    // The traveller from the profile was saved first and is the primary passenger.
    EXPECT_TRUE(order["PremiumLaneOrder"]["premiumLaneOrderNames"][0].value("isPrimary", false));
    EXPECT_EQ(order["PremiumLaneOrder"]["premiumLaneOrderNames"][1].value("firstNames", std::string()), "Eero");
    EXPECT_EQ(order["CarWashOrder"].value("price", 0LL), 3900);
    EXPECT_EQ(order["CarWashOrder"].value("washType", std::string()), "Exterior");
    // The test types no plate, so this value has to come from the parking order.
    EXPECT_EQ(order["CarWashOrder"].value("licensePlate", std::string()), "VRN-204");

    // Paid: the sheet and checkout close together and the cart is empty.
    ASSERT_TRUE(Answered(app));
    EXPECT_FALSE(app.Shows("Extras"));
    EXPECT_FALSE(app.Shows("Pay now"));
    EXPECT_TRUE(cart->IsEmpty());
    EXPECT_TRUE(app.Backend().Faults().empty()) << app.Backend().Faults().front().reason;
}

TEST_F(ParkingPurchaseJourney, ARemovedPassengerAndAChangedWashReachTheBill) {
    AddTwoPassengers();
    AddWash("Exterior wash");
    // Taken with two passengers and the exterior wash in the cart, as the base for the difference
    // below.
    const Cents before = ShoppingCart::Instance()->TotalPrice.Value();

    // The second passenger leaves the trip.
    ASSERT_TRUE(app.TapText("Premium security lane"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Add a passenger"); }));
    app.Settle();
    ASSERT_TRUE(app.TapNamed("DeleteButton"));
    ASSERT_TRUE(app.TapText("Remove"));
    app.Settle();
    ASSERT_TRUE(app.TapText("Add to cart"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("MAKE YOUR TRIP EASIER"); }));
    app.Settle();
    // The cart already has a wash, so this changes it instead of adding a second one.
    AddWash("Exterior and interior");
    const Cents after = ShoppingCart::Instance()->TotalPrice.Value();
    // One lane place and the old wash go and the new wash comes: 1500 and 3900 less, 7900 more, so
    // the total rises by 2500.
    EXPECT_EQ(after, before - 1500 - 3900 + 7900);
    EXPECT_TRUE(app.Shows(QString::number(after / 100) + QString::fromUtf8(" €")));

    const nlohmann::json order = Pay();
    EXPECT_EQ(order.value("TotalPrice", 0LL), after);
    ASSERT_EQ(order["PremiumLaneOrder"]["premiumLaneOrderNames"].size(), 1u);
    // The one passenger left has to be the traveller, still marked as primary.
    EXPECT_NE(order["PremiumLaneOrder"]["premiumLaneOrderNames"][0].value("firstNames", std::string()), "Eero");
    EXPECT_TRUE(order["PremiumLaneOrder"]["premiumLaneOrderNames"][0].value("isPrimary", false));
    EXPECT_EQ(order["PremiumLaneOrder"].value("TotalPrice", 0LL), 1500);
    EXPECT_EQ(order["CarWashOrder"].value("washType", std::string()), "Combined");
    EXPECT_EQ(order["CarWashOrder"].value("price", 0LL), 7900);
    EXPECT_TRUE(app.Backend().Faults().empty()) << app.Backend().Faults().front().reason;
}

}  // namespace
}  // namespace varnholm
