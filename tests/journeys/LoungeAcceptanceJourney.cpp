// Booking a lounge visit: the visit chooser, the guest count and price in the footer, the visit
// window in the cart and where Next leads.
#include "account/cart/ShoppingCart.h"
#include "tests/journeys/support/DemoLogin.h"
#include "tests/support/AppDriver.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTimeZone>

#include <algorithm>

namespace varnholm {
namespace {

using namespace std::chrono_literals;
using testing::AppDriver;
using testing::WholeApp;

// All visible texts in one line, for failure messages, so that a failed check tells which screen
// the app was on.
std::string Shown(const AppDriver& app) {
    return app.VisibleTexts().join(QStringLiteral(" | ")).toStdString();
}

/// The time the chooser shows, "HH:mm"; empty while none is chosen.
QString ShownTime(const AppDriver& app) {
    // The pattern is anchored at both ends, so only a text that is a time and nothing else counts:
    // "12:00" matches, "9:30" and "12:00 - 15:00" do not. If several match, the first in the order
    // of VisibleTexts wins.
    const QStringList shown = app.VisibleTexts();
    const auto found = std::find_if(shown.begin(), shown.end(), [](const QString& text) {
        return QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d$")).match(text).hasMatch();
    });
    return found == shown.end() ? QString() : *found;
}

// Leads from the home screen to the lounge's page with the visit chooser in reach. It returns void
// because gtest's ASSERT macros leave the function with a plain return; such a return ends this
// helper, while the calling test runs on.
void OpenVarnholmLounge(AppDriver& app) {
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    ASSERT_TRUE(app.TapNamed("Lounges"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Varnholm Lounge"); }));
    ASSERT_TRUE(app.TapText("Varnholm Lounge"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Choose a date"); })) << Shown(app);
    // Brings the date and time buttons into reach. The tests swipe a further 60 to get at the
    // ticket rows, and by -60 to come back to the buttons.
    app.Swipe("LoungeViewport", QPointF(0, 40));
    app.Settle();
}

// `day` is tapped as a bare number, so it means a day of the month the date picker opens on. With
// the app's clock at 15 June 2026, 16 stands for 16 June. The buttons must be in reach, as
// OpenVarnholmLounge leaves them.
void ChooseDayAndTime(AppDriver& app, int day) {
    ASSERT_TRUE(app.TapNamed("DateButton"));
    app.Settle();
    ASSERT_TRUE(app.TapText(QString::number(day)));
    ASSERT_TRUE(app.TapText("Done"));
    app.Settle();
    ASSERT_TRUE(app.TapNamed("TimeButton"));
    app.Settle();
    // The wheel is not turned: Done takes the time it opened on. Callers that need the time read
    // it back with ShownTime.
    ASSERT_TRUE(app.TapText("Done"));
    app.Settle();
}

TEST(LoungeAcceptanceJourney, TheFooterCountsGuestsInTheRightWordAndTheVisitLastsThreeHoursFromTheChosenTime) {
    AppDriver app(WholeApp{});
    OpenVarnholmLounge(app);
    // The day numbers tapped below and the date the cart is compared with both rest on this clock.
    ASSERT_EQ(app.Clock().UtcNow().date(), QDate(2026, 6, 15));
    EXPECT_TRUE(app.Shows("guests")) << "no guest yet reads in the plural";
    EXPECT_TRUE(app.Shows("0"));
    ChooseDayAndTime(app, 16);
    // Forty places, less the demo traveller's own two guests that day.
    EXPECT_TRUE(app.Shows("38 places left on this day")) << Shown(app);
    const QString time = ShownTime(app);
    // An empty text would parse to an invalid QTime and leave nothing meaningful to compare the
    // cart with.
    ASSERT_FALSE(time.isEmpty()) << Shown(app);

    // The visit starts on the chosen day at the chosen airport time, in UTC, and lasts 3 hours.
    const auto cart = ShoppingCart::Instance();
    // Worked out from the text on screen, apart from the cart. Helsinki is at UTC+3 in June, so a
    // shown 12:00 gives a start of 09:00 UTC and an end of 12:00 UTC.
    const QDateTime local(QDate(2026, 6, 16), QTime::fromString(time, QStringLiteral("HH:mm")),
                          QTimeZone("Europe/Helsinki"));
    EXPECT_EQ(cart->StartTime.Value().toUTC(), local.toUTC()) << time.toStdString();
    EXPECT_EQ(cart->EndTime.Value().toUTC(), local.toUTC().addSecs(3 * 3600));

    app.Swipe("LoungeViewport", QPointF(0, 60));
    app.Settle();
    // What the footer should read after each tap. The taps add up, so `guests` is the running
    // total and not the number added: 1 x 19.00 makes 19.00 €, 2 x 19.00 makes 38.00 €.
    struct Step {
        int guests;
        const char* word;
        const char* price;
    };
    // The plus button found first is that of the child ticket, 19.00 €.
    for (const Step& step : {Step{1, "guest", "19.00 €"}, Step{2, "guests", "38.00 €"}}) {
        ASSERT_TRUE(app.TapNamed("Plus"));
        app.Settle();
        EXPECT_TRUE(app.Shows(step.word)) << step.guests << ": " << Shown(app);
        EXPECT_TRUE(app.Shows(QString::number(step.guests))) << Shown(app);
        EXPECT_TRUE(app.Shows(step.price)) << Shown(app);
    }
}

TEST(LoungeAcceptanceJourney, NextWhileLoggedOutFillsTheCartThenOpensTheLoginChooser) {
    AppDriver app(WholeApp{});
    OpenVarnholmLounge(app);
    ChooseDayAndTime(app, 16);
    app.Swipe("LoungeViewport", QPointF(0, 60));
    app.Settle();
    ASSERT_TRUE(app.TapNamed("Plus"));
    ASSERT_TRUE(app.TapNamed("Plus"));
    app.Settle();
    ASSERT_TRUE(app.TapNamed("FooterButton"));
    app.Settle();
    // Both taps went to the same ticket row, so ProductCount counts the tickets and not the rows.
    EXPECT_EQ(ShoppingCart::Instance()->ProductCount.Value(), 2) << "the lines are in the cart before the login";
    EXPECT_TRUE(app.Shows("Log in")) << Shown(app);
    EXPECT_FALSE(app.Shows("Pay now"));
}

// The counterpart of the logged-out case: the login comes first, so the same footer button goes on
// to the checkout instead of the login chooser.
TEST(LoungeAcceptanceJourney, NextWhenSignedInOpensTheCheckoutWithTheChosenGuests) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    ASSERT_TRUE(testing::LogInDemoTraveller(app));
    OpenVarnholmLounge(app);
    ChooseDayAndTime(app, 17);
    app.Swipe("LoungeViewport", QPointF(0, 60));
    app.Settle();
    ASSERT_TRUE(app.TapNamed("Plus"));
    app.Settle();
    ASSERT_TRUE(app.TapNamed("FooterButton"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Checkout"); })) << Shown(app);
    EXPECT_EQ(ShoppingCart::Instance()->ProductCount.Value(), 1);
    EXPECT_TRUE(app.Backend().Faults().empty()) << app.Backend().Faults().front().reason;
}

// Chooses the time before the date, the reverse of ChooseDayAndTime, to show that neither choice
// depends on or resets the other.
TEST(LoungeAcceptanceJourney, TheTimeWheelReopensOnTheChosenTimeAndCancelKeepsIt) {
    AppDriver app(WholeApp{});
    OpenVarnholmLounge(app);
    EXPECT_TRUE(app.Shows("Choose a time"));
    ASSERT_TRUE(app.TapNamed("TimeButton"));
    app.Settle();
    ASSERT_TRUE(app.TapText("Done"));
    app.Settle();
    const QString chosen = ShownTime(app);
    ASSERT_FALSE(chosen.isEmpty()) << "the time can be chosen before the date: " << Shown(app);
    EXPECT_TRUE(app.Shows("Choose a date"));

    // The date chosen afterwards leaves the time as it was.
    ASSERT_TRUE(app.TapNamed("DateButton"));
    app.Settle();
    ASSERT_TRUE(app.TapText("18"));
    ASSERT_TRUE(app.TapText("Done"));
    app.Settle();
    EXPECT_EQ(ShownTime(app), chosen);
    EXPECT_FALSE(app.Shows("Choose a date"));

    // Neither pass turns the wheel. Done would store whatever the wheel opened on, so an unchanged
    // time shows that it reopened on the chosen one; Cancel has to leave that time alone as well.
    for (const char* close : {"Done", "Cancel"}) {
        ASSERT_TRUE(app.TapNamed("TimeButton"));
        app.Settle();
        ASSERT_TRUE(app.TapText(close));
        app.Settle();
        EXPECT_EQ(ShownTime(app), chosen) << close;
    }
}

/// Gives every lounge store in a reply `places` places on each of its days.
std::function<std::string(const std::string&)> PlacesEachDay(int places) {
    // `places` is captured by value, since the function is kept by the backend's injection and
    // runs long after this call has returned.
    return [places](const std::string& body) {
        // With exceptions switched off, a body that is not JSON gives a discarded value instead of
        // a throw.
        nlohmann::json reply = nlohmann::json::parse(body, nullptr, false);
        const auto change = [places](nlohmann::json& store) {
            if (store.is_object() && store.contains("availableSlots")) {
                // Taken by reference, so the assignment changes the parsed reply itself. A store
                // without "availableSlots" is left as it came.
                for (nlohmann::json& count : store["availableSlots"]["counts"]) {
                    count = places;
                }
            }
        };
        // The lounge list is an array of stores and a single lounge is one object; one function
        // serves both requests.
        if (reply.is_array()) {
            for (nlohmann::json& store : reply) {
                change(store);
            }
        } else {
            change(reply);
        }
        // A discarded value passes through `change` untouched, as it is no object, and the body
        // goes on exactly as received.
        return reply.is_discarded() ? body : reply.dump();
    };
}

// Tests the limit itself: 2 guests against a day with 2 places. Equal is already enough to reset,
// so the price falls from 38.00 € to 0.00 €.
TEST(LoungeAcceptanceJourney, ADayWhosePlacesDoNotExceedTheGuestsChosenStartsTheGuestsAgainFromNone) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    // Set up before the lounges are opened, and for the list as well as the single lounge, so that
    // both replies tell of the same 2 places.
    app.Backend().Inject({.method = "GET", .path = "lounges", .damage = PlacesEachDay(2)});
    app.Backend().Inject({.method = "GET", .path = "lounges/*", .damage = PlacesEachDay(2)});
    OpenVarnholmLounge(app);
    ChooseDayAndTime(app, 16);
    // Makes sure the changed replies are in use; with the usual 38 places two guests would be far
    // from the limit and the test would prove nothing.
    ASSERT_TRUE(app.Shows("2 places left on this day")) << Shown(app);
    app.Swipe("LoungeViewport", QPointF(0, 60));
    app.Settle();
    ASSERT_TRUE(app.TapNamed("Plus"));
    ASSERT_TRUE(app.TapNamed("Plus"));
    app.Settle();
    ASSERT_TRUE(app.Shows("38.00 €")) << Shown(app);
    EXPECT_TRUE(app.Shows("guests"));

    // Another day with as many places as guests: every quantity goes back to 0.
    app.Swipe("LoungeViewport", QPointF(0, -60));
    app.Settle();
    ASSERT_TRUE(app.TapNamed("DateButton"));
    app.Settle();
    ASSERT_TRUE(app.TapText("17"));
    ASSERT_TRUE(app.TapText("Done"));
    app.Settle();
    EXPECT_TRUE(app.Shows("2 places left on this day")) << Shown(app);
    EXPECT_TRUE(app.Shows("0.00 €")) << Shown(app);
    EXPECT_FALSE(app.Shows("38.00 €"));
    ASSERT_TRUE(app.TapNamed("FooterButton"));
    app.Settle();
    EXPECT_EQ(ShoppingCart::Instance()->ProductCount.Value(), 0) << "Next stays disabled at 0.00 €";
}

}  // namespace
}  // namespace varnholm
