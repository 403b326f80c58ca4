/*
 * Buys a lounge visit and a parking reservation from the first tap to the receipt, starting logged
 * out both times. Next first leads to the login, after which the choices must still stand and Next
 * is pressed again, now on the way to the checkout. The price is followed through the screen, the
 * body of the one CreateOrder request and the receipt, and the cart must be empty afterwards. The
 * helpers are steps that expect their screen to be showing already.
 */
#include "account/cart/ShoppingCart.h"
#include "app/parking/ParkingFeature.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "tests/journeys/support/AccountSteps.h"
#include "tests/journeys/support/PaymentJourneys.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace varnholm {
namespace {

using namespace std::chrono_literals;
using namespace testing;

/// Logs the demo traveller in on the shown login form.
void LogInOnTheForm(AppDriver& app) {
    // The same words label a button on the chooser and on the form. This tap opens the form, and
    // "Welcome back" must show before the second tap can mean sending it.
    ASSERT_TRUE(app.TapText("Log in"));
    ASSERT_TRUE(app.Shows("Welcome back"));
    Fill(app, QStringLiteral("E-mail address"), QString::fromStdString(app.Backend().DemoEmail()));
    Fill(app, QStringLiteral("Password"), QString::fromStdString(app.Backend().DemoPassword()));
    ASSERT_TRUE(app.TapText("Log in"));
    ASSERT_TRUE(Answered(app));
    // Gives the success texts time to pass, so that the caller finds the screen the login was
    // started from.
    app.Advance(3s);
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
}

/// Taps the plus button of the first ticket row, the adult ticket.
void AddAdult(AppDriver& app) {
    // The search starts at the ticket rows, as a plain search for "Plus" may find the button of
    // another ticket.
    scene::SceneObject* rows =
        app.GetApp().GetScene().Root()->findChild<scene::SceneObject*>(QStringLiteral("TicketRows"));
    // findChild gives null when nothing matches, so both results are checked before they are used.
    ASSERT_NE(rows, nullptr);
    auto* plus = rows->findChild<scene::SceneObject*>(QStringLiteral("Plus"));
    ASSERT_NE(plus, nullptr);
    // The middle of the button, turned from its own coordinates into those of the scene, where the
    // tap is made.
    app.TapAt(plus->mapToScene(QPointF(plus->width() / 2, plus->height() / 2)));
}

/// Accepts the terms on the shown checkout and pays with the default card.
void PayOnCheckout(AppDriver& app) {
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Pay now"); }));
    app.Settle();
    // The terms come before the payment, so the order of these two taps matters.
    ASSERT_TRUE(app.TapText("I accept the"));
    ASSERT_TRUE(app.TapText("Pay now"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    // Lets the app move on from the payment by itself; the receipt is read only after this and a
    // second wait for the network.
    app.Advance(4s);
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    app.Settle();
}

TEST(PaidVisitJourney, ALoggedOutTravellerBooksALoungeVisitThroughLoginAndPaysForItsReceipt) {
    // A first run opens with a welcome that has to be left through "Continue to the app" before
    // home can be used.
    AppDriver app(WholeApp{.firstRun = true});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    ASSERT_TRUE(app.TapText("Continue to the app"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());

    ASSERT_TRUE(app.TapNamed("Lounges"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Varnholm Lounge"); }));
    ASSERT_TRUE(app.TapText("Varnholm Lounge"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Choose a date"); }));
    // The visit chooser lies below the lounge's description and amenities.
    app.Scroll(QPointF(187, 500), QPointF(0, -200));
    app.Settle();
    ASSERT_TRUE(app.TapText("Choose a date"));
    app.Settle();
    ASSERT_TRUE(app.TapText("16"));
    ASSERT_TRUE(app.TapText("Done"));
    app.Settle();
    ASSERT_TRUE(app.TapText("Choose a time"));
    app.Settle();
    Shot(app, QStringLiteral("Time"));
    // Takes the time the wheel opened on; the receipt further down expects it to be 12:00.
    ASSERT_TRUE(app.TapText("Done"));
    app.Settle();
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    Shot(app, QStringLiteral("Chosen"));
    // Two adults: the adult ticket's plus button, the first row under the chooser.
    AddAdult(app);
    AddAdult(app);
    app.Settle();
    Shot(app, QStringLiteral("Guests"));
    // The traveller is still logged out, so this press leads to the login and not to the checkout.
    ASSERT_TRUE(app.TapNamed("FooterButton"));
    app.Settle();
    LogInOnTheForm(app);
    // Back on the store page with the visit as it was chosen; Next is pressed again.
    EXPECT_TRUE(app.Shows("16 Jun 2026"));
    // Two adults at 39.00 € each.
    EXPECT_TRUE(app.Shows("78.00 €"));
    ASSERT_TRUE(app.TapNamed("FooterButton"));
    PayOnCheckout(app);
    Shot(app, QStringLiteral("Receipt"));

    // One order of what was shown, paid once, and its receipt over home as the new root.
    const auto created = RequestsTo(app, "POST", "order/CreateOrder");
    ASSERT_EQ(created.size(), 1u);
    const auto body = nlohmann::json::parse(created[0].body);
    // Prices travel in cents, so 78.00 € is 7800. The default of 0 turns a missing price into a
    // failed check.
    EXPECT_EQ(body.value("TotalPrice", 0LL), 7800);
    // Matched by the start of the path, since more follows after the last slash.
    EXPECT_EQ(RequestsStartingWith(app, "POST", "order/CompleteOrder/").size(), 1u);
    EXPECT_TRUE(app.Shows("Lounge receipt"));
    // The visit lasts three hours, so a start at 12:00 ends at 15:00.
    EXPECT_TRUE(app.Shows("16.06.2026, 12:00 - 15:00"));
    EXPECT_TRUE(app.Shows("78.00 €"));
    EXPECT_TRUE(ShoppingCart::Instance()->IsEmpty());
    app.Back();
    app.Settle();
    // Back from the receipt must reach home and not the paid checkout; a stack of one shows that
    // no other screen is left beneath.
    EXPECT_TRUE(app.Shows("Shop before you fly"));
    EXPECT_EQ(app.GetApp().Navigation().PresenterStack().size(), 1u);
    EXPECT_TRUE(app.Backend().Faults().empty()) << app.Backend().Faults().front().reason;
}

TEST(PaidVisitJourney, ParkingWithAPremiumLanePassengerIsBookedThroughLoginAndPaidAsShown) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    // Opens the reservation directly, without going through the menu.
    ParkingFeature::OpenReservation(app.GetApp());
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("P1"); }));
    app.Settle();
    ASSERT_TRUE(app.TapText("P1"));
    app.Settle();
    // While logged out, Next brings up a prompt to log in; the same button is pressed again after
    // the login.
    ASSERT_TRUE(app.TapText("Next"));
    app.Settle();
    Shot(app, QStringLiteral("ParkingPrompt"));
    ASSERT_TRUE(app.TapText("Log in"));
    app.Settle();
    LogInOnTheForm(app);
    Shot(app, QStringLiteral("ParkingAfterLogin"));
    ASSERT_TRUE(app.TapText("Next"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Licence plate"); }));
    ASSERT_TRUE(app.TapText("Next"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Extras"); }));
    app.Settle();
    Shot(app, QStringLiteral("ParkingSheet"));
    // Parking alone. The premium lane adds 15 €, which makes the 188 € expected once it is in the
    // cart.
    EXPECT_TRUE(app.Shows("173 €"));
    ASSERT_TRUE(app.TapText("Premium security lane"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    app.Settle();
    Shot(app, QStringLiteral("PremiumLane"));
    // The first passenger is the traveller, from the profile.
    ASSERT_TRUE(app.TapText("Save passenger"));
    app.Settle();
    Shot(app, QStringLiteral("PremiumLaneSaved"));
    ASSERT_TRUE(app.TapText("Add to cart"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    app.Settle();
    Shot(app, QStringLiteral("SheetWithLane"));
    EXPECT_TRUE(app.Shows("188 €"));
    ASSERT_TRUE(app.TapText("Go to cart"));
    PayOnCheckout(app);
    Shot(app, QStringLiteral("ParkingReceipt"));

    const auto created = RequestsTo(app, "POST", "order/CreateOrder");
    ASSERT_EQ(created.size(), 1u);
    const auto body = nlohmann::json::parse(created[0].body);
    // The total has to equal its two parts, checked one by one below: 17300 for parking and 1500
    // for the lane make 18800 cents.
    EXPECT_EQ(body.value("TotalPrice", 0LL), 18800) << created[0].body;
    EXPECT_EQ(body["ParkingOrder"].value("parkingHall", std::string()), "P1") << created[0].body;
    EXPECT_EQ(body["ParkingOrder"].value("price", 0LL), 17300);
    EXPECT_EQ(body["PremiumLaneOrder"].value("TotalPrice", 0LL), 1500);
    // Exactly one passenger, checked first because entry 0 is read next.
    ASSERT_EQ(body["PremiumLaneOrder"]["premiumLaneOrderNames"].size(), 1u);
    // The test types no name, so this one can only have come from the profile of the demo
    // traveller who logged in.
    EXPECT_EQ(body["PremiumLaneOrder"]["premiumLaneOrderNames"][0].value("lastName", std::string()), "Virtanen");
    EXPECT_TRUE(ShoppingCart::Instance()->IsEmpty());
    EXPECT_TRUE(app.Shows("Parking reservation"));
    // The receipt lists the parking at its own price, with cents, where the sheet showed a rounded
    // "173 €".
    EXPECT_TRUE(app.Shows("173.00 €"));
    EXPECT_TRUE(app.Shows("Premium security lane"));
    EXPECT_TRUE(app.Shows("Entry code"));
    EXPECT_EQ(app.GetApp().Navigation().PresenterStack().size(), 2u) << "the receipt over home";
    EXPECT_TRUE(app.Backend().Faults().empty()) << app.Backend().Faults().front().reason;
}

}  // namespace
}  // namespace varnholm
