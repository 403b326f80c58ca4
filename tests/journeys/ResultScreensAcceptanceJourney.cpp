#include "tests/journeys/support/AccountSteps.h"
#include "tests/journeys/support/WireSteps.h"

#include <gtest/gtest.h>

namespace varnholm {
namespace {

using namespace std::chrono_literals;
using namespace testing;

/// The forgotten-password form with an address typed in, its Send tapped without settling and the
/// backend's answer in: the result screen has just been pushed, at the clock's present time.
void SendPasswordResetNow(AppDriver& app) {
    OpenAccount(app);
    ASSERT_TRUE(app.TapText("Log in"));
    ASSERT_TRUE(app.TapText("Forgot your password?"));
    ASSERT_TRUE(app.Shows("Forgotten password"));
    Fill(app, QStringLiteral("E-mail address"), QStringLiteral("aino@example.com"));
    ASSERT_TRUE(app.TapTextNow("Send"));
    ASSERT_TRUE(app.WaitForRepliesNow());
    ASSERT_EQ(RequestsExactlyTo(app, "POST", "account/ForgotPassword").size(), 1U);
}

TEST(ResultScreensAcceptanceJourney, TheSuccessScreenMovesOnOnceItsRevealAndThreeSecondsHavePassed) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    SendPasswordResetNow(app);
    app.Advance(800ms);  // the texts fade in from 0.2 s to 0.7 s
    EXPECT_TRUE(app.Shows("E-mail on its way")) << app.VisibleTexts().join(" | ").toStdString();
    app.Advance(3500ms);  // 4.3 s after the push: 1.5 s of reveal and not yet 3 s more
    EXPECT_TRUE(app.Shows("E-mail on its way"));
    EXPECT_TRUE(app.Shows("Check your inbox for the link to choose a new password."));
    app.Advance(500ms);  // 4.8 s
    EXPECT_FALSE(app.Shows("E-mail on its way"));
    app.Advance(700ms);
    EXPECT_TRUE(app.Shows("Welcome back")) << "the success returns to the login";
    app.Settle();
    EXPECT_EQ(RequestsExactlyTo(app, "POST", "account/ForgotPassword").size(), 1U);
}

TEST(ResultScreensAcceptanceJourney, BackAfterTheSuccessRevealRunsTheCallbackAtOnce) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    SendPasswordResetNow(app);
    app.Advance(2000ms);
    ASSERT_TRUE(app.Shows("E-mail on its way"));
    app.BackNow();
    app.Advance(600ms);  // 2.6 s, long before the 4.5 s of the timer
    EXPECT_FALSE(app.Shows("E-mail on its way"));
    EXPECT_TRUE(app.Shows("Welcome back")) << app.VisibleTexts().join(" | ").toStdString();
    app.Advance(6s);
    EXPECT_TRUE(app.Shows("Welcome back")) << "the callback ran once";
}

/// Back while the icon is still being revealed leaves the success screen by the ordinary back step
/// and drops its callback: the traveller is back on the form, not sent on, and not left on a spinner.
TEST(ResultScreensAcceptanceJourney, BackDuringTheSuccessRevealDropsTheCallback) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    SendPasswordResetNow(app);
    app.Advance(500ms);
    ASSERT_TRUE(app.Shows("E-mail on its way"));
    app.BackNow();
    app.Advance(600ms);
    EXPECT_FALSE(app.Shows("E-mail on its way"));
    EXPECT_FALSE(app.Shows("Welcome back")) << "the callback ran: " << app.VisibleTexts().join(" | ").toStdString();
    app.Advance(6s);
    app.Settle();
    EXPECT_FALSE(app.Shows("Welcome back")) << "a dropped callback never runs later";
    EXPECT_FALSE(app.Shows("Sending the e-mail…"));
    EXPECT_TRUE(app.Shows("Forgotten password")) << app.VisibleTexts().join(" | ").toStdString();
}

TEST(ResultScreensAcceptanceJourney, TheFailureScreenOffersItsCloseButtonAfterTheRevealAndReturnsToTheForm) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    app.Backend().Inject({.path = "account/ForgotPassword", .status = 500});
    SendPasswordResetNow(app);
    app.Advance(800ms);  // the texts fade in from 0.2 s to 0.7 s
    EXPECT_TRUE(app.Shows("Something went wrong")) << app.VisibleTexts().join(" | ").toStdString();
    EXPECT_FALSE(app.Shows("Close")) << "hidden while the icon is revealed";
    app.Advance(500ms);
    EXPECT_FALSE(app.Shows("Close"));
    app.Advance(400ms);  // 1.7 s: the reveal has ended
    EXPECT_TRUE(app.Shows("Close"));
    EXPECT_TRUE(app.Shows("We could not send the e-mail. Check the address and try again."));
    app.Advance(5s);
    EXPECT_TRUE(app.Shows("Something went wrong")) << "with its button shown it waits for the traveller";
    ASSERT_TRUE(app.TapTextNow("Close"));
    app.Advance(600ms);
    EXPECT_FALSE(app.Shows("Something went wrong"));
    EXPECT_TRUE(app.Shows("Forgotten password")) << app.VisibleTexts().join(" | ").toStdString();
    EXPECT_FALSE(app.Shows("Welcome back"));
}

TEST(ResultScreensAcceptanceJourney, AListThatCouldNotLoadOffersARetryThatLoadsItAgain) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    app.Backend().Inject({.path = "airports/qev/departures/utc", .status = 503, .times = 1});
    ASSERT_TRUE(app.TapNamed("MenuButton"));
    ASSERT_TRUE(app.TapText("Flights"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Flights could not be loaded"); }))
        << app.VisibleTexts().join(" | ").toStdString();
    ASSERT_TRUE(app.Shows("Try again"));
    ASSERT_TRUE(app.TapText("Try again"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return !app.Shows("Flights could not be loaded"); }));
    EXPECT_FALSE(app.Shows("Flights could not be loaded"));
    EXPECT_EQ(RequestsExactlyTo(app, "GET", "airports/qev/departures/utc").size(), 2U);
}

}  // namespace
}  // namespace varnholm
