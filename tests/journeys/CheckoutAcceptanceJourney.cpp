/*
 * Checks checkout as the traveller meets it, by booking a lounge through the real screens and
 * looking at texts, their timing and the order sent. OpenLoungeCheckout walks from home to the
 * payment popup, and both tests build on it. One test proves that nothing is ordered while the
 * terms are not accepted. The other makes the backend fail at two different stages and steps the
 * app's clock in small, counted amounts, because the failure texts last only three seconds.
 */
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "tests/journeys/support/AccountSteps.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace varnholm {
namespace {

using namespace std::chrono_literals;
using namespace testing;

// Joins the visible texts for failure messages, so a failed check tells which screen the app was
// on.
std::string Seen(const AppDriver& app) {
    return app.VisibleTexts().join(" | ").toStdString();
}

/// Taps where the text is, whatever takes the tap there: a finger on a button that may be disabled.
void PressText(AppDriver& app, const QString& text) {
    const auto point = app.TextPoint(text);
    // Leaves the helper when the text is missing; the next line would otherwise read an empty
    // optional.
    ASSERT_TRUE(point) << text.toStdString() << " is not shown: " << Seen(app);
    app.TapAt(*point);
    app.Settle();
}

/// Taps the plus button of the first ticket row, the adult ticket.
void AddAdult(AppDriver& app) {
    // The button is looked for below the ticket rows, so another object named Plus elsewhere in
    // the scene cannot be hit.
    scene::SceneObject* rows =
        app.GetApp().GetScene().Root()->findChild<scene::SceneObject*>(QStringLiteral("TicketRows"));
    ASSERT_NE(rows, nullptr);
    auto* plus = rows->findChild<scene::SceneObject*>(QStringLiteral("Plus"));
    ASSERT_NE(plus, nullptr);
    // TapAt takes scene coordinates, so the button's centre is mapped: a 40 by 40 button at (300,
    // 500), unscaled, is tapped at (320, 520).
    app.TapAt(plus->mapToScene(QPointF(plus->width() / 2, plus->height() / 2)));
}

/// The signed-in demo traveller books two adults into the lounge and reaches checkout.
void OpenLoungeCheckout(AppDriver& app) {
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    LogInAsDemo(app);
    app.Settle();
    // Logging in may leave another screen on top; one Back then leads home, where the lounges are
    // opened from.
    if (!app.Shows("Shop before you fly")) {
        app.Back();
        app.Settle();
    }
    ASSERT_TRUE(app.TapNamed("Lounges"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Varnholm Lounge"); }));
    ASSERT_TRUE(app.TapText("Varnholm Lounge"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Choose a date"); }));
    // Moves the page by 200 units first, so that the date chooser can be tapped.
    app.Scroll(QPointF(187, 500), QPointF(0, -200));
    app.Settle();
    ASSERT_TRUE(app.TapText("Choose a date"));
    app.Settle();
    // The day is picked by its number, so the month on show needs a 16 that can be chosen.
    ASSERT_TRUE(app.TapText("16"));
    ASSERT_TRUE(app.TapText("Done"));
    app.Settle();
    ASSERT_TRUE(app.TapText("Choose a time"));
    app.Settle();
    // No time is picked; confirming takes the one the chooser opens with.
    ASSERT_TRUE(app.TapText("Done"));
    app.Settle();
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    AddAdult(app);
    AddAdult(app);
    app.Settle();
    ASSERT_TRUE(app.TapNamed("FooterButton"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Pay now"); }));
    app.Settle();
}

TEST(CheckoutAcceptanceJourney, PayingBeforeTheTermsAreAcceptedAsksForThemAndSendsNothing) {
    AppDriver app(WholeApp{});
    OpenLoungeCheckout(app);
    ASSERT_TRUE(app.Shows("I accept the")) << Seen(app);
    // The press goes to the text's position, as the button may not accept taps yet and the point
    // is what happens then.
    PressText(app, QStringLiteral("Pay now"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    EXPECT_TRUE(RequestsTo(app, "POST", "order/CreateOrder").empty());
    EXPECT_TRUE(app.Shows("Please accept the")) << Seen(app);
    EXPECT_FALSE(app.Shows("I accept the"));
    // The refused payment has changed the label's wording, so the same box is now found under the
    // new text.
    ASSERT_TRUE(app.TapText("Please accept the"));
    EXPECT_TRUE(app.Shows("I accept the")) << Seen(app);
    // Unticked again, paying is off again.
    ASSERT_TRUE(app.TapText("I accept the"));
    PressText(app, QStringLiteral("Pay now"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    EXPECT_TRUE(RequestsTo(app, "POST", "order/CreateOrder").empty());
}

TEST(CheckoutAcceptanceJourney, AFullLoungeAndAFailedCompletionEachShowTheirOwnTextsForThreeSeconds) {
    AppDriver app(WholeApp{});
    OpenLoungeCheckout(app);
    ASSERT_TRUE(app.TapText("I accept the"));

    struct Case {
        sandbox::Injection injection;
        QString title;
        QString description;
    };
    // Each failure applies once and hits a different stage: the first refuses to create the order,
    // the second lets it be created and fails its completion. That makes two create requests in
    // all, the second being the one inspected below.
    const std::vector<Case> cases = {
        {{.method = "POST",
          .path = "order/CreateOrder",
          .status = 400,
          .body = R"({"ErrorCode":"MaximumOrderLimitReached","Message":"No places left"})",
          .times = 1},
         QStringLiteral("Lounge full"),
         QStringLiteral("There are not enough places left for your visit. Please choose another time.")},
        {{.method = "POST", .path = "order/CompleteOrder/*", .status = 500, .times = 1},
         QStringLiteral("Payment failed"),
         QStringLiteral("Your card was not charged. Check your card details and try again.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        app.Backend().Inject(c.injection);
        // Taps without settling, since settling could use up the time that the failure text is
        // shown.
        ASSERT_TRUE(app.TapTextNow("Pay now"));
        // Creating and completing the order: step until the last answer is in.
        for (int step = 0; step < 10; ++step) {
            ASSERT_TRUE(app.WaitForRepliesNow());
            app.Advance(20ms);
        }
        ASSERT_TRUE(app.WaitForRepliesNow());
        app.Advance(500ms);  // past any fade-in
        EXPECT_TRUE(app.Shows(c.title)) << Seen(app);
        EXPECT_TRUE(app.Shows(c.description)) << Seen(app);
        // Counted from the tap, the checks fall at about 700, 2800 and 3700 ms. A text that came
        // up within the first 200 ms is then at most 2.8 s old at the second check and at least
        // 3.5 s old at the third.
        app.Advance(2100ms);
        EXPECT_TRUE(app.Shows(c.title)) << "gone before 3 s: " << Seen(app);
        app.Advance(900ms);
        app.Settle();
        EXPECT_FALSE(app.Shows(c.title)) << Seen(app);
        // The popup stays, ready to pay again.
        EXPECT_TRUE(app.Shows("Pay now")) << Seen(app);
    }
    const auto created = RequestsTo(app, "POST", "order/CreateOrder");
    ASSERT_EQ(created.size(), 2u);
    // Parsing without exceptions turns a malformed body into a discarded value, in which find
    // gives end(), so the assertion below reports it with the body.
    const auto body = nlohmann::json::parse(created[1].body, nullptr, false);
    const auto lounge = body.find("LoungeOrder");
    ASSERT_TRUE(lounge != body.end() && lounge->is_object()) << created[1].body;
    // The order's lines, under the wire name that the backend reads.
    auto details = lounge->find("orderedProducts");
    if (details == lounge->end()) {
        details = lounge->find("orderDetails");
    }
    ASSERT_TRUE(details != lounge->end() && details->is_array()) << created[1].body;
    int guests = 0;
    for (const auto& detail : *details) {
        // Quantities are added up, so one line of two and two lines of one both give the two
        // adults; a line without a quantity adds 0.
        guests += detail.value("quantity", 0);
    }
    EXPECT_EQ(guests, 2) << created[1].body;
    EXPECT_TRUE(lounge->contains("visitStartTime") && (*lounge)["visitStartTime"].is_string()) << created[1].body;
    // The key is tested first because reading a missing key from a constant JSON object is
    // undefined; an absent parking order and a null one are both accepted.
    EXPECT_TRUE(!body.contains("ParkingOrder") || body["ParkingOrder"].is_null()) << created[1].body;
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(app.Backend().Faults().empty()) << app.Backend().Faults().front().reason;
}

}  // namespace
}  // namespace varnholm
