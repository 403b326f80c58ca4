/*
 * Drives the running app through its account screens by the texts and field labels a user sees,
 * then checks both the screen and the requests the sandbox backend received. Each test builds its
 * own AppDriver and waits for the network to go quiet before the first tap. Logging in comes
 * before opening the account wherever a form needs a session. Timed result screens are passed by
 * moving the app's clock on, not by waiting, so the checks after them hold only once that step is
 * done.
 */
#include "tests/journeys/support/AccountSteps.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace varnholm {
namespace {

using namespace testing;

/// Expects the shown field labelled `label` to stand the app's 16-unit margin from both sides of the screen.
void ExpectSideMargins(const AppDriver& app, const QString& label) {
    // The same checks run for several labels in one test; the trace puts the label into the
    // failure message.
    SCOPED_TRACE(label.toStdString());
    scene::SceneObject* input = FieldInput(app, app.GetApp().GetScene().Root(), label);
    // A failed ASSERT leaves this helper only, so the calling test carries on with its next label.
    ASSERT_NE(input, nullptr) << app.VisibleTexts().join(" | ").toStdString();
    // The margin belongs to the frame around the input, so the parent is measured; the input
    // itself may sit further in.
    const scene::CanvasRect field = input->Parent()->WorldRect();
    EXPECT_NEAR(field.x, 16, 0.5);
    // On a canvas 375 units wide, for example, the right edge has to lie at 359, give or take half
    // a unit.
    EXPECT_NEAR(app.GetApp().GetScene().CanvasSize().width() - field.Right(), 16, 0.5);
}

TEST(AccountJourney, TheAccountFormsKeepTheAppsSideMargins) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    OpenAccount(app);
    ASSERT_TRUE(app.TapText("Log in"));
    ExpectSideMargins(app, QStringLiteral("E-mail address"));
    ExpectSideMargins(app, QStringLiteral("Password"));
    // One Back for the log-in form and one for the account screen, so that the log-in helper
    // starts where the app opened.
    app.Back();
    app.Back();
    app.Settle();

    LogInAsDemo(app);
    OpenAccount(app);
    // The first text opens a form from the account screen; the second is the label of one field to
    // measure on it.
    const std::vector<std::pair<const char*, QString>> forms{
        {"Change password", QStringLiteral("Current password")},
        {"Add a promo code", QStringLiteral("Promo code")},
        {"Personal details", QStringLiteral("E-mail address")},
    };
    for (const auto& [entry, field] : forms) {
        ASSERT_TRUE(app.TapText(entry));
        ASSERT_TRUE(app.WaitUntilNetworkQuiet());
        ExpectSideMargins(app, field);
        // The next entry can be tapped only from the account screen, so each form is left before
        // the loop goes on.
        app.Back();
        app.Settle();
    }
}

TEST(AccountJourney, PersonalDetailsAreEditedAndSavedWithTheCurrentPassword) {
    // Created before the app, so that lines logged during start-up and log-in are captured too.
    test::LogCapture logs;
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    LogInAsDemo(app);
    OpenAccount(app);
    ASSERT_TRUE(app.TapText("Personal details"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    Shot(app, QStringLiteral("PersonalDetails"));
    ASSERT_TRUE(app.TapText("Edit details"));
    Fill(app, QStringLiteral("Licence plate"), QString());
    // Old text is erased before typing; anything left of a stored plate would be joined to ABC-123
    // and fail the body check.
    Erase(app, 12);
    app.Type(QStringLiteral("ABC-123"));
    app.Swipe(QStringLiteral("Viewport"), QPointF(0, 300));
    app.Settle();
    // The password comes from the sandbox, and the same value serves for typing it, for the check
    // of the request and for the search for secrets.
    const QString password = QString::fromStdString(app.Backend().DemoPassword());
    Fill(app, QStringLiteral("Current password"), password);
    Shot(app, QStringLiteral("PersonalDetailsEdit"));
    ASSERT_TRUE(app.TapText("Save changes"));
    ASSERT_TRUE(Answered(app));
    const auto updates = RequestsTo(app, "PUT", "account/Put");
    // Stops the test here when the count is wrong, because the checks below index the first
    // request.
    ASSERT_EQ(updates.size(), 1U);
    EXPECT_TRUE(BodyHas(updates[0], "VehicleLicensePlateNumber", QStringLiteral("ABC-123"))) << updates[0].body;
    // The e-mail address was not edited, yet the update has to carry it along with the changed
    // plate.
    EXPECT_TRUE(BodyHas(updates[0], "Email", QString::fromStdString(app.Backend().DemoEmail())));
    EXPECT_TRUE(BodyHas(updates[0], "Password", password));
    app.Advance(std::chrono::seconds(4));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    EXPECT_TRUE(app.Shows("Save changes"));  // back on the details, still editing
    // Hands over the whole log together with the password and the tokens the app sent, so a leak
    // at log-in counts as much as one on saving.
    ExpectSecretsKept(app, logs.All(), QStringList{password} + SentTokens(app));
}

// Both tries happen on the same open form: the refusal has to leave it usable, with the new
// password still in place, as only the current one is typed again.
TEST(AccountJourney, AWrongCurrentPasswordIsReportedUnderItsFieldAndTheRightOneChangesIt) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    LogInAsDemo(app);
    OpenAccount(app);
    ASSERT_TRUE(app.TapText("Change password"));
    Fill(app, QStringLiteral("Current password"), QStringLiteral("Wrong#pass1"));
    Fill(app, QStringLiteral("New password"), QStringLiteral("Fresh#pass2"));
    ASSERT_TRUE(app.TapText("Save the new password"));
    ASSERT_TRUE(Answered(app));
    if (app.Shows("Close")) {  // the failure screen waits for its close button
        ASSERT_TRUE(app.TapText("Close"));
    }
    app.Settle();
    EXPECT_TRUE(app.Shows("The current password is incorrect."));
    Shot(app, QStringLiteral("ChangePasswordRefused"));

    Fill(app, QStringLiteral("Current password"), QString());
    // Eleven erasures match the eleven characters of Wrong#pass1; with fewer, the rest would stay
    // in front of the right password.
    Erase(app, 11);
    app.Type(QString::fromStdString(app.Backend().DemoPassword()));
    ASSERT_TRUE(app.TapText("Save the new password"));
    ASSERT_TRUE(Answered(app));
    const auto changes = RequestsTo(app, "POST", "account/ChangePassword");
    // One request for the refused try and one for the accepted try, so index 1 below is the
    // second.
    ASSERT_EQ(changes.size(), 2U);
    EXPECT_TRUE(BodyHas(changes[1], "NewPassword", QStringLiteral("Fresh#pass2"))) << changes[1].body;
    app.Advance(std::chrono::seconds(4));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    Shot(app, QStringLiteral("ChangePasswordDone"));
    // This entry stands on the account screen, so seeing it shows that the form has closed.
    EXPECT_TRUE(app.Shows("Personal details")) << app.VisibleTexts().join(" | ").toStdString();
    EXPECT_EQ(changes[1].status, 200);
}

TEST(AccountJourney, APromoCodeIsRedeemedAndLogOutEndsTheSession) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    LogInAsDemo(app);
    OpenAccount(app);
    ASSERT_TRUE(app.TapText("Add a promo code"));
    // The blank at the end is deliberate: the body check below expects the code to be sent as
    // typed, without trimming.
    Fill(app, QStringLiteral("Promo code"), QStringLiteral("fastlane "));
    Shot(app, QStringLiteral("Promocode"));
    ASSERT_TRUE(app.TapText("Use the code"));
    ASSERT_TRUE(Answered(app));
    const auto codes = RequestsTo(app, "POST", "promocode");
    ASSERT_EQ(codes.size(), 1U);
    EXPECT_TRUE(BodyHas(codes[0], "Promocode", QStringLiteral("fastlane "))) << codes[0].body;
    app.Advance(std::chrono::seconds(4));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());

    // The redeemed code's voucher opens; leaving it with Back goes on to home.
    Shot(app, QStringLiteral("PromoVoucher"));
    EXPECT_TRUE(app.Shows("Premium lane voucher")) << app.VisibleTexts().join(" | ").toStdString();
    app.Back();
    app.Settle();
    EXPECT_TRUE(app.Shows("Shop before you fly"));
    OpenAccount(app);
    ASSERT_TRUE(app.TapText("Log out"));
    app.Advance(std::chrono::seconds(4));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    // The end of the session is read from the account screen opened anew, which now offers to
    // create an account.
    OpenAccount(app);
    EXPECT_TRUE(app.Shows("Create an account"));
}

}  // namespace
}  // namespace varnholm
