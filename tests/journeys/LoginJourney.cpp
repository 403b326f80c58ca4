/*
 * Logs in through the app's own screens and checks the outcome from two sides: the texts on screen
 * and the requests the sandbox backend logged. Each test starts its own app and waits for a quiet
 * network before it opens the account screen, where the path leads to a login, a rejected password
 * or a password reset. What has to outlive a restart is read from the keyring and from the account
 * screen shown afterwards.
 */
#include "tests/journeys/support/AccountSteps.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace varnholm {
namespace {

using namespace testing;

// Both passes run the same steps and differ in one tap, so the checks at the end compare with
// `remember` or its opposite.
TEST(LoginJourney, ARememberedLoginSurvivesARestartAndAPlainOneDoesNot) {
    for (const bool remember : {true, false}) {
        SCOPED_TRACE(remember ? "remembered" : "not remembered");
        // Declared before the app, so it is in place when the app starts and goes only after the
        // app is gone.
        test::LogCapture logs;
        AppDriver app(WholeApp{});
        ASSERT_TRUE(app.WaitUntilNetworkQuiet());
        OpenAccount(app);
        Shot(app, QStringLiteral("Chooser"));
        ASSERT_TRUE(app.TapText("Log in"));
        ASSERT_TRUE(app.Shows("Welcome back"));
        const QString email = QString::fromStdString(app.Backend().DemoEmail());
        const QString password = QString::fromStdString(app.Backend().DemoPassword());
        Fill(app, QStringLiteral("E-mail address"), email);
        Fill(app, QStringLiteral("Password"), password);
        if (remember) {
            // Tapped in one pass only, so the test relies on the option being off when the form
            // opens.
            ASSERT_TRUE(app.TapText("Keep me logged in"));
        }
        Shot(app, QStringLiteral("LoginForm"));
        ASSERT_TRUE(app.TapText("Log in"));
        ASSERT_TRUE(Answered(app));
        const auto logins = RequestsTo(app, "POST", "account/Login");
        // Ends the test unless exactly one login went out, as logins[0] is read next.
        ASSERT_EQ(logins.size(), 1U);
        EXPECT_TRUE(BodyHas(logins[0], "Email", email)) << logins[0].body;
        EXPECT_TRUE(BodyHas(logins[0], "Password", password));
        EXPECT_TRUE(BodyHas(logins[0], "Username", email));

        // After the success texts the home screen is the root, as nobody else asked for the account.
        app.Advance(std::chrono::seconds(3));
        ASSERT_TRUE(app.WaitUntilNetworkQuiet());
        EXPECT_FALSE(app.Shows("Welcome back"));
        EXPECT_TRUE(app.Shows("Shop before you fly"));
        EXPECT_EQ(app.Keyring().empty(), !remember);
        ExpectSecretsKept(app, logs.All(), QStringList{password} + SentTokens(app));

        app.Restart();
        ASSERT_TRUE(app.WaitUntilNetworkQuiet());
        OpenAccount(app);
        // A remembered login leads straight to the traveller's details; without one the account
        // screen offers a new account again.
        EXPECT_EQ(app.Shows("Personal details"), remember);
        EXPECT_EQ(app.Shows("Create an account"), !remember);
        // The message is built only when the check fails, and then the list has a first entry; on
        // a pass front() is not called.
        EXPECT_TRUE(app.Backend().Faults().empty()) << app.Backend().Faults().front().reason;
    }
}

TEST(LoginJourney, AWrongPasswordShowsTheFailureForThreeSecondsAndKeepsTheForm) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    OpenAccount(app);
    ASSERT_TRUE(app.TapText("Log in"));
    Fill(app, QStringLiteral("E-mail address"), QString::fromStdString(app.Backend().DemoEmail()));
    Fill(app, QStringLiteral("Password"), QStringLiteral("Wrong#pass1"));
    ASSERT_TRUE(app.TapText("Log in"));
    ASSERT_TRUE(Answered(app));
    app.Advance(std::chrono::seconds(3));
    app.Settle();
    EXPECT_FALSE(app.Shows("Login failed"));
    EXPECT_TRUE(app.Shows("Welcome back"));
    ASSERT_EQ(RequestsTo(app, "POST", "account/Login").size(), 1U);
    EXPECT_EQ(RequestsTo(app, "POST", "account/Login")[0].status, 400);
    EXPECT_TRUE(app.Keyring().empty());
    ASSERT_TRUE(app.TapText("Log in"));  // the form goes out again as it stands
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    // Two in all: the rejected login and its repeat, sent although neither field was filled in
    // again.
    EXPECT_EQ(RequestsTo(app, "POST", "account/Login").size(), 2U);
}

TEST(LoginJourney, AForgottenPasswordIsAskedForAndLeadsBackToTheLogin) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    OpenAccount(app);
    ASSERT_TRUE(app.TapText("Log in"));
    ASSERT_TRUE(app.TapText("Forgot your password?"));
    Fill(app, QStringLiteral("E-mail address"), QStringLiteral("aino@example.com"));
    Shot(app, QStringLiteral("ResetPassword"));
    ASSERT_TRUE(app.TapText("Send"));
    ASSERT_TRUE(Answered(app));
    const auto resets = RequestsTo(app, "POST", "account/ForgotPassword");
    ASSERT_EQ(resets.size(), 1U);
    EXPECT_TRUE(BodyHas(resets[0], "username", QStringLiteral("aino@example.com"))) << resets[0].body;
    // Nothing is tapped after Send: the app has to come back to the login form by itself.
    app.Advance(std::chrono::seconds(4));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    EXPECT_TRUE(app.Shows("Welcome back"));
}

}  // namespace
}  // namespace varnholm
