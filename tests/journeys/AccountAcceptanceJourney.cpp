#include "tests/journeys/support/AccountSteps.h"

#include <gtest/gtest.h>

namespace varnholm {
namespace {

using namespace std::chrono_literals;
using namespace testing;

std::string Seen(const AppDriver& app) {
    return app.VisibleTexts().join(" | ").toStdString();
}

/// Taps where the text is, whatever takes the tap there: a finger on a button that may be disabled.
void PressText(AppDriver& app, const QString& text) {
    const auto point = app.TextPoint(text);
    ASSERT_TRUE(point) << text.toStdString() << " is not shown: " << Seen(app);
    app.TapAt(*point);
    app.Settle();
}

/// An untouched field goes out as an empty or an absent text: either is the field as typed.
bool SentEmpty(const sandbox::LoggedRequest& request, const std::string& key) {
    return BodyHas(request, key, QString()) || request.body.find("\"" + key + "\":null") != std::string::npos;
}

/// The login screen's overlay with `text` shows from shortly after the answer until 3 s after it,
/// and is gone soon after; the clock stands at the answer when this is called. (A shared result
/// screen waits its 3 s only after its 1.5 s reveal.)
void ExpectShownForThreeSeconds(AppDriver& app, const QString& text) {
    app.Advance(500ms);  // past any fade-in
    EXPECT_TRUE(app.Shows(text)) << Seen(app);
    app.Advance(2300ms);
    EXPECT_TRUE(app.Shows(text)) << "gone before 3 s: " << Seen(app);
    app.Advance(1100ms);  // 3.9 s: past any fade-out
    EXPECT_FALSE(app.Shows(text)) << "still there after 3 s: " << Seen(app);
}

/// The login form, reached from the side menu through the chooser: no screen to return to.
void OpenLoginForm(AppDriver& app) {
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    OpenAccount(app);
    ASSERT_TRUE(app.TapText("Log in"));
    ASSERT_TRUE(app.Shows("Welcome back")) << Seen(app);
}

TEST(AccountAcceptanceJourney, ALoginWithEmptyFieldsIsSentAsTypedAndItsFailureShowsForThreeSeconds) {
    AppDriver app(WholeApp{});
    OpenLoginForm(app);
    ASSERT_TRUE(app.TapTextNow("Log in"));
    ASSERT_TRUE(app.WaitForRepliesNow());
    const auto logins = RequestsTo(app, "POST", "account/Login");
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_TRUE(SentEmpty(logins[0], "Email")) << logins[0].body;
    EXPECT_TRUE(SentEmpty(logins[0], "Password")) << logins[0].body;
    ExpectShownForThreeSeconds(app, QStringLiteral("Login failed"));
    app.Settle();
    // The form stays, ready to be sent again; the refusal gives no reason.
    EXPECT_TRUE(app.Shows("Welcome back")) << Seen(app);
    EXPECT_FALSE(app.Shows("The e-mail address or password is incorrect."));
}

TEST(AccountAcceptanceJourney, ALoginFromTheSideMenuShowsItsSuccessForThreeSecondsThenHomeIsTheRoot) {
    AppDriver app(WholeApp{});
    OpenLoginForm(app);
    Fill(app, QStringLiteral("E-mail address"), QString::fromStdString(app.Backend().DemoEmail()));
    Fill(app, QStringLiteral("Password"), QString::fromStdString(app.Backend().DemoPassword()));
    ASSERT_TRUE(app.TapTextNow("Log in"));
    ASSERT_TRUE(app.WaitForRepliesNow());
    ExpectShownForThreeSeconds(app, QStringLiteral("You are logged in"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    app.Settle();
    EXPECT_FALSE(app.Shows("You are logged in")) << Seen(app);
    EXPECT_FALSE(app.Shows("Welcome back")) << Seen(app);
    EXPECT_TRUE(app.Shows("Security waiting time")) << Seen(app);
}

TEST(AccountAcceptanceJourney, TheForgottenPasswordFormSendsAnyTextEvenAnEmptyOne) {
    AppDriver app(WholeApp{});
    OpenLoginForm(app);
    ASSERT_TRUE(app.TapText("Forgot your password?"));
    ASSERT_TRUE(app.Shows("Forgotten password")) << Seen(app);
    ASSERT_TRUE(app.TapText("Send"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    const auto resets = RequestsTo(app, "POST", "account/ForgotPassword");
    ASSERT_EQ(resets.size(), 1u);
    EXPECT_TRUE(SentEmpty(resets[0], "username")) << resets[0].body;
}

TEST(AccountAcceptanceJourney, ANewPasswordAloneEnablesConfirmAndTheEmptyCurrentOneIsSent) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    LogInAsDemo(app);
    OpenAccount(app);
    ASSERT_TRUE(app.TapText("Change password"));
    // Not yet: the new password does not meet the rule.
    Fill(app, QStringLiteral("New password"), QStringLiteral("short"));
    PressText(app, QStringLiteral("Save the new password"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    EXPECT_TRUE(RequestsTo(app, "POST", "account/ChangePassword").empty());

    // The tap on the greyed button took the focus: back into the field, and the rule met.
    Fill(app, QStringLiteral("New password"), QString());
    Erase(app, 5);
    app.Type(QStringLiteral("Fresh#pass2"));
    ASSERT_TRUE(app.TapText("Save the new password"));
    ASSERT_TRUE(Answered(app));
    const auto changes = RequestsTo(app, "POST", "account/ChangePassword");
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_TRUE(SentEmpty(changes[0], "OldPassword")) << changes[0].body;
    EXPECT_TRUE(BodyHas(changes[0], "NewPassword", QStringLiteral("Fresh#pass2"))) << changes[0].body;
}

TEST(AccountAcceptanceJourney, EveryRefusalOfTheCurrentPasswordShowsItsMessageAgain) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    LogInAsDemo(app);
    OpenAccount(app);
    ASSERT_TRUE(app.TapText("Change password"));
    Fill(app, QStringLiteral("Current password"), QStringLiteral("Wrong#pass1"));
    Fill(app, QStringLiteral("New password"), QStringLiteral("Fresh#pass2"));
    for (int refusal = 1; refusal <= 2; ++refusal) {
        SCOPED_TRACE(refusal);
        if (refusal == 2) {
            // A different wrong password, so the field is valid and Confirm is on.
            Fill(app, QStringLiteral("Current password"), QString());
            Erase(app, 11);
            app.Type(QStringLiteral("Wrong#pass3"));
        }
        ASSERT_TRUE(app.TapText("Save the new password"));
        ASSERT_TRUE(Answered(app));
        if (app.Shows("Close")) {
            ASSERT_TRUE(app.TapText("Close"));
        }
        app.Settle();
        EXPECT_TRUE(app.Shows("The current password is incorrect.")) << Seen(app);
    }
    EXPECT_EQ(RequestsTo(app, "POST", "account/ChangePassword").size(), 2u);
}

TEST(AccountAcceptanceJourney, APromoCodeOfBlanksCannotBeSent) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    LogInAsDemo(app);
    OpenAccount(app);
    ASSERT_TRUE(app.TapText("Add a promo code"));
    Fill(app, QStringLiteral("Promo code"), QStringLiteral("   "));
    PressText(app, QStringLiteral("Use the code"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    EXPECT_TRUE(RequestsTo(app, "POST", "promocode").empty());
    EXPECT_FALSE(app.Shows("Checking your code…")) << Seen(app);
}

// The log-out confirmation is the shared success screen, not an overlay: its 3 s of display time
// follow its 1.5 s reveal, so home becomes the root 4.5 s after the tap.
TEST(AccountAcceptanceJourney, LoggingOutMakesHomeTheRootThreeSecondsAfterTheConfirmationsReveal) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    LogInAsDemo(app);
    OpenAccount(app);
    ASSERT_TRUE(app.TapTextNow("Log out"));
    ASSERT_TRUE(app.WaitForRepliesNow());
    app.Advance(800ms);  // the texts fade in from 0.2 s to 0.7 s
    EXPECT_TRUE(app.Shows("You are logged out")) << Seen(app);
    app.Advance(3500ms);  // 4.3 s
    EXPECT_TRUE(app.Shows("You are logged out")) << "gone before its reveal and 3 s: " << Seen(app);
    app.Advance(500ms);  // 4.8 s
    EXPECT_FALSE(app.Shows("You are logged out")) << "still there after its reveal and 3 s: " << Seen(app);
    app.Advance(700ms);
    EXPECT_TRUE(app.Shows("Security waiting time")) << Seen(app);
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    app.Settle();
    EXPECT_FALSE(app.Shows("You are logged out")) << Seen(app);
    OpenAccount(app);
    EXPECT_TRUE(app.Shows("Create an account")) << Seen(app);
}

}  // namespace
}  // namespace varnholm
