/*
 * Drives the whole app against the sandbox backend through two account forms, a three-page one for
 * the profile and a one-page one for the password. The openers log in, go to the account menu and
 * put the form on the navigation stack themselves; the tests then type, tap the buttons by their
 * text and compare the screen with the requests the backend logged. Both the way through and the
 * refusals are covered, down to where the user lands afterwards. Login has to come before the
 * form, and a fault has to be injected before the step that meets it.
 */
#include "account/profile/ChangePasswordFormPresenter.h"
#include "account/profile/EditProfileFormPresenter.h"
#include "tests/journeys/support/AccountSteps.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace varnholm {
namespace {

using namespace testing;
using namespace std::chrono_literals;

/// The demo traveller logged in and on the account menu, with the profile form opened above it,
/// as no screen of the app opens it.
EditProfileFormPresenter* OpenProfileForm(AppDriver& app) {
    // EXPECT, as an ASSERT cannot be used in a function that returns a value; the callers check
    // the pointer instead.
    EXPECT_TRUE(app.WaitUntilNetworkQuiet());
    LogInAsDemo(app);
    OpenAccount(app);
    auto* form = app.GetApp().Navigation().AddContentPresenter<EditProfileFormPresenter>(false);
    // Gives the form a second of the app's time to open before anything is typed or tapped.
    app.Advance(1s);
    app.Settle();
    return form;
}

// The same route for the password form. The pointer is borrowed from the app's navigation and is
// no use once the AppDriver is gone.
ChangePasswordFormPresenter* OpenPasswordForm(AppDriver& app) {
    EXPECT_TRUE(app.WaitUntilNetworkQuiet());
    LogInAsDemo(app);
    OpenAccount(app);
    auto* form = app.GetApp().Navigation().AddContentPresenter<ChangePasswordFormPresenter>(false);
    app.Advance(1s);
    app.Settle();
    return form;
}

/// Waits for the backend's answer until `text` shows: the progress screen gives way to a result.
bool ShowsResult(AppDriver& app, const char* text) {
    // The wait gets the text as its condition, so it can end while the result is on screen.
    // Waiting for a quiet network first and looking afterwards could miss a screen that closes by
    // itself.
    return app.WaitUntilNetworkQuiet([&app, text] { return app.Shows(QString::fromUtf8(text)); });
}

/// Moves the form on from its current page, as a tap on the page's button would.
void Next(AppDriver& app, const char* button) {
    // A failed ASSERT leaves this helper but not the test that called it, which runs on from the
    // page it was on.
    ASSERT_TRUE(app.TapText(QString::fromUtf8(button)));
    app.Advance(1s);
    app.Settle();
}

TEST(AccountFormsJourney, TheProfileFormIsFilledFromTheProfileAndSendsWhatWasTypedPageByPage) {
    // Made before the app and so destroyed after it: the capture spans the app's whole life, start
    // and login included.
    test::LogCapture logs;
    AppDriver app(WholeApp{});
    EditProfileFormPresenter* form = OpenProfileForm(app);
    ASSERT_NE(form, nullptr);
    ASSERT_NE(form->Indicator(), nullptr);
    EXPECT_EQ(form->Indicator()->StepMarks().size(), 3u);
    EXPECT_TRUE(app.Shows("Your name")) << app.VisibleTexts().join(" | ").toStdString();
    // Read from the form's data and not from the screen: the names must be there before anything
    // is typed.
    EXPECT_EQ(form->FormData().value(QStringLiteral("firstName")).toString(), QStringLiteral("Aino"));
    EXPECT_EQ(form->FormData().value(QStringLiteral("lastName")).toString(), QStringLiteral("Virtanen"));
    EXPECT_TRUE(app.Shows("AV"));  // the initials stand in for a missing picture

    // Filling in an empty text just puts the focus into the field; Erase then removes the 8
    // letters of "Virtanen" before the new name is typed.
    Fill(app, QStringLiteral("Last name *"), QString());
    Erase(app, 8);
    app.Type(QStringLiteral("Korhonen"));
    Next(app, "Next");
    // Pages count from 0, so this is the second of three.
    EXPECT_EQ(form->CurrentPageIndex(), 1);
    EXPECT_TRUE(app.Shows("How we reach you"));
    EXPECT_EQ(form->FormData().value(QStringLiteral("email")).toString(),
              QString::fromStdString(app.Backend().DemoEmail()));
    Fill(app, QStringLiteral("Phone number"), QString());
    // The erasing has to cover the whole number from the profile, or what is left of it would be
    // joined to the new one and the check of "PhoneNumber" below would fail.
    Erase(app, 16);
    app.Type(QStringLiteral("+358 50 765 4321"));
    Next(app, "Next");

    // The last page wants the current password before it sends anything.
    EXPECT_TRUE(app.Shows("Confirm with your password"));
    // First try, with the password still empty: the message shows, the page stays and no request
    // leaves.
    Next(app, "Save changes");
    EXPECT_TRUE(app.Shows("This field is required."));
    EXPECT_TRUE(RequestsTo(app, "PUT", "account/Put").empty());
    const QString password = QString::fromStdString(app.Backend().DemoPassword());
    Fill(app, QStringLiteral("Current password *"), password);
    // The tap runs on until the success screen has led back to the account menu.
    Next(app, "Save changes");
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    // By now the success screen has come and gone, so the test can just rule out the failure
    // screen; the request below shows that the saving took place.
    EXPECT_FALSE(app.Shows("Details not saved"));

    const auto updates = RequestsTo(app, "PUT", "account/Put");
    // One request for two taps on the button, as the first tap was held back. The ASSERT also
    // guards the index below.
    ASSERT_EQ(updates.size(), 1u);
    const std::string& body = updates[0].body;
    // The first name was not touched, so this value comes from the profile, while the last name
    // and the phone number are the typed ones.
    EXPECT_TRUE(BodyHas(updates[0], "FirstNames", QStringLiteral("Aino"))) << body;
    EXPECT_TRUE(BodyHas(updates[0], "LastName", QStringLiteral("Korhonen"))) << body;
    EXPECT_TRUE(BodyHas(updates[0], "Email", QString::fromStdString(app.Backend().DemoEmail()))) << body;
    EXPECT_TRUE(BodyHas(updates[0], "PhoneNumber", QStringLiteral("+358 50 765 4321"))) << body;
    EXPECT_TRUE(BodyHas(updates[0], "Password", password)) << body;
    // The plate was never filled in and goes out as an explicit null, neither left out nor sent as
    // an empty text.
    EXPECT_NE(body.find("\"VehicleLicensePlateNumber\":null"), std::string::npos) << body;
    // The id comes from the loaded profile and not from a field; a 0 here would mean that it was
    // never filled in.
    EXPECT_EQ(body.find("\"UserId\":0"), std::string::npos) << body;
    EXPECT_EQ(updates[0].headers.count("authorization"), 1u);
    EXPECT_EQ(updates[0].status, 200);

    app.Advance(4s);
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    EXPECT_TRUE(app.Shows("Log out")) << app.VisibleTexts().join(" | ").toStdString();
    EXPECT_EQ(app.Backend().Faults().size(), 0u);
    // Checked last, when the log holds the whole run. The tokens are taken from the requests the
    // app sent, next to the password typed above.
    ExpectSecretsKept(app, logs.All(), QStringList{password} + SentTokens(app));
}

TEST(AccountFormsJourney, ARefusedOrEmptyProfileReplyEndsOnTheFailureScreenAndBackOnTheForm) {
    // Only the status 200 counts: 204 is a failure on this older form.
    for (const int status : {500, 204}) {
        SCOPED_TRACE(status);
        // A new app for each status, so the second round starts without the first one's login,
        // requests or injected fault.
        AppDriver app(WholeApp{});
        EditProfileFormPresenter* form = OpenProfileForm(app);
        ASSERT_NE(form, nullptr);
        // Armed for one reply, the first update; the login and the profile before it are answered
        // as usual.
        app.Backend().Inject({.method = "PUT", .path = "account/Put", .status = status, .times = 1});
        // The first two pages pass unchanged, as the profile has filled in what they require.
        Next(app, "Next");
        Next(app, "Next");
        Fill(app, QStringLiteral("Current password *"), QString::fromStdString(app.Backend().DemoPassword()));
        Next(app, "Save changes");
        EXPECT_TRUE(ShowsResult(app, "Details not saved")) << app.VisibleTexts().join(" | ").toStdString();
        EXPECT_FALSE(app.Shows("Details saved"));
        ASSERT_TRUE(app.TapText("Close"));
        app.Advance(1s);
        app.Settle();
        // The same object and not a new form, so what was typed is not lost with the failure.
        EXPECT_EQ(app.GetApp().Navigation().TopPresenterOnStack(), form);
        EXPECT_TRUE(app.Shows("Confirm with your password"));  // the page it was sent from
        // Still one: closing the failure screen does not send the update again.
        EXPECT_EQ(RequestsTo(app, "PUT", "account/Put").size(), 1u);
    }
}

TEST(AccountFormsJourney, WithoutAProfileTheProfileFormSendsNothingAndFails) {
    AppDriver app(WholeApp{});
    // The profile never arrives: the login holds, but there is no user id to update.
    app.Backend().Inject({.method = "GET", .path = "account/Get", .status = 503});
    EditProfileFormPresenter* form = OpenProfileForm(app);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->FormData().value(QStringLiteral("lastName")).toString().isEmpty());  // nothing to fill from
    // With nothing filled in from a profile, the required fields have to be typed, or the form
    // would stop at its first page and never reach the sending.
    Fill(app, QStringLiteral("First names *"), QStringLiteral("Aino"));
    Fill(app, QStringLiteral("Last name *"), QStringLiteral("Virtanen"));
    Next(app, "Next");
    Fill(app, QStringLiteral("E-mail address *"), QStringLiteral("aino@example.com"));
    Next(app, "Next");
    Fill(app, QStringLiteral("Current password *"), QString::fromStdString(app.Backend().DemoPassword()));
    Next(app, "Save changes");
    EXPECT_TRUE(ShowsResult(app, "Details not saved")) << app.VisibleTexts().join(" | ").toStdString();
    // The failure screen came without a request: the form gives up by itself when it has no user
    // to update.
    EXPECT_TRUE(RequestsTo(app, "PUT", "account/Put").empty());
}

TEST(AccountFormsJourney, ThePasswordFormChecksTheRepeatAndSendsOnlyTheCurrentAndTheNewPassword) {
    test::LogCapture logs;
    AppDriver app(WholeApp{});
    ChangePasswordFormPresenter* form = OpenPasswordForm(app);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Indicator(), nullptr);  // one page needs no step bar
    const QString current = QString::fromStdString(app.Backend().DemoPassword());
    Fill(app, QStringLiteral("Current password *"), current);
    Fill(app, QStringLiteral("New password *"), QStringLiteral("Fresh#pass2"));
    // Differs from the new password in its last character alone, so the form has to compare the
    // whole text.
    Fill(app, QStringLiteral("Repeat the new password *"), QStringLiteral("Fresh#pass3"));
    Next(app, "Save the new password");
    EXPECT_TRUE(app.Shows("The passwords do not match.")) << app.VisibleTexts().join(" | ").toStdString();
    EXPECT_TRUE(RequestsTo(app, "POST", "account/ChangePassword").empty());

    Fill(app, QStringLiteral("Repeat the new password *"), QString());
    // "Fresh#pass3" has 11 characters; the other two fields keep what was typed before the
    // refusal.
    Erase(app, 11);
    app.Type(QStringLiteral("Fresh#pass2"));
    // The tap runs on until the success screen has led back to the account menu.
    Next(app, "Save the new password");
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    EXPECT_FALSE(app.Shows("Password not changed"));
    const auto changes = RequestsTo(app, "POST", "account/ChangePassword");
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].status, 200);
    EXPECT_TRUE(BodyHas(changes[0], "OldPassword", current)) << changes[0].body;
    EXPECT_TRUE(BodyHas(changes[0], "NewPassword", QStringLiteral("Fresh#pass2"))) << changes[0].body;
    // The repeated password stays on the phone.
    EXPECT_EQ(changes[0].body.find("reType"), std::string::npos) << changes[0].body;
    // The first and the last place of the new password are the same, so it stands in the body
    // once. A repeat sent under any other key would set them apart.
    EXPECT_EQ(changes[0].body.find("Fresh#pass2"), changes[0].body.rfind("Fresh#pass2")) << changes[0].body;
    app.Advance(4s);
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    EXPECT_TRUE(app.Shows("Log out"));
    EXPECT_EQ(app.Backend().Faults().size(), 0u);
    // Both passwords are secrets here, the old one as well as the one that has just replaced it.
    ExpectSecretsKept(app, logs.All(), QStringList{current, QStringLiteral("Fresh#pass2")} + SentTokens(app));
}

TEST(AccountFormsJourney, AWrongCurrentPasswordEndsOnTheFailureScreenAndBackOnThePasswordForm) {
    AppDriver app(WholeApp{});
    ChangePasswordFormPresenter* form = OpenPasswordForm(app);
    ASSERT_NE(form, nullptr);
    Fill(app, QStringLiteral("Current password *"), QStringLiteral("Wrong#pass1"));
    Fill(app, QStringLiteral("New password *"), QStringLiteral("Fresh#pass2"));
    Fill(app, QStringLiteral("Repeat the new password *"), QStringLiteral("Fresh#pass2"));
    Next(app, "Save the new password");
    EXPECT_TRUE(ShowsResult(app, "Password not changed")) << app.VisibleTexts().join(" | ").toStdString();
    // ASSERT, as the next line takes the first request without asking whether there is one.
    ASSERT_EQ(RequestsTo(app, "POST", "account/ChangePassword").size(), 1u);
    // The form itself finds nothing wrong, as the two new passwords match; it is the backend that
    // turns the current one down.
    EXPECT_EQ(RequestsTo(app, "POST", "account/ChangePassword")[0].status, 400);
    ASSERT_TRUE(app.TapText("Close"));
    app.Advance(1s);
    app.Settle();
    // Closing the failure leads back to the form that was sent, with its button there for another
    // try, and not to the account menu as after a success.
    EXPECT_EQ(app.GetApp().Navigation().TopPresenterOnStack(), form);
    EXPECT_TRUE(app.Shows("Save the new password"));
}

}  // namespace
}  // namespace varnholm
