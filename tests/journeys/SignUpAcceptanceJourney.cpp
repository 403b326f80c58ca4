/*
 * Drives the two-page sign-up form through the whole app and checks when Next lets the traveller
 * on, what the pages keep, and how a reply without a token is shown. OpenSignUp reaches the first
 * page, FillNamePage passes it with valid entries, and OnSecondPage tells from the visible texts
 * which page is up. PressText taps by position where the button may be disabled, so the test
 * judges by what follows the tap. Each test, and each row of the name table, starts its own app.
 */
#include "tests/journeys/support/AccountSteps.h"

#include <gtest/gtest.h>

namespace varnholm {
namespace {

using namespace std::chrono_literals;
using namespace testing;

std::string Seen(const AppDriver& app) {
    return app.VisibleTexts().join(" | ").toStdString();
}

/// The sign-up form from the side menu, on its first page.
void OpenSignUp(AppDriver& app) {
    // A failed ASSERT ends only this helper: the calling test is marked as failed but goes on with
    // its next line.
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    OpenAccount(app);
    ASSERT_TRUE(app.TapText("Create an account"));
    app.Settle();
    ASSERT_TRUE(app.Shows("First names")) << Seen(app);
}

/// Taps where the text is, whatever takes the tap there: a finger on a button that may be disabled.
void PressText(AppDriver& app, const QString& text) {
    // The assert must come before the dereference below, as a text that isn't visible yields no
    // point.
    const auto point = app.TextPoint(text);
    ASSERT_TRUE(point) << text.toStdString() << " is not shown: " << Seen(app);
    app.TapAt(*point);
    app.Settle();
}

/// Whether Next took the traveller to the second page.
bool OnSecondPage(const AppDriver& app) {
    // The first page's label must also be gone, so a moment with both pages on screen doesn't
    // count as arrived.
    return app.Shows("E-mail address") && !app.Shows("First names");
}

TEST(SignUpAcceptanceJourney, TheNamePageNeedsEachNameAndOneTelephoneCharacter) {
    struct Case {
        QString first;
        QString last;
        QString phone;
        bool next;
    };
    // The accepted rows sit at the lower bounds: a single space counts as a name, and one digit
    // after a letter, or a lone plus, is enough for the telephone. Each refused row breaks one
    // condition only: no first name, no last name, or a telephone of letters alone.
    const std::vector<Case> cases = {
        {QStringLiteral(" "), QStringLiteral(" "), QStringLiteral("x5"), true},
        {QStringLiteral("Aino"), QStringLiteral("Virtanen"), QStringLiteral("+"), true},
        {QString(), QStringLiteral("Virtanen"), QStringLiteral("040 123"), false},
        {QStringLiteral("Aino"), QString(), QStringLiteral("040 123"), false},
        {QStringLiteral("Aino"), QStringLiteral("Virtanen"), QStringLiteral("abc"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("'%1' '%2' '%3'").arg(c.first, c.last, c.phone).toStdString());
        AppDriver app(WholeApp{});
        OpenSignUp(app);
        // An empty name means the field is never touched, so it stays as the form opened it.
        if (!c.first.isEmpty()) {
            Fill(app, QStringLiteral("First names"), c.first);
        }
        if (!c.last.isEmpty()) {
            Fill(app, QStringLiteral("Last name"), c.last);
        }
        Fill(app, QStringLiteral("Phone number"), c.phone);
        PressText(app, QStringLiteral("Next"));
        EXPECT_EQ(OnSecondPage(app), c.next) << Seen(app);
    }
}

void FillNamePage(AppDriver& app) {
    Fill(app, QStringLiteral("First names"), QStringLiteral("Aino"));
    Fill(app, QStringLiteral("Last name"), QStringLiteral("Virtanen"));
    Fill(app, QStringLiteral("Phone number"), QStringLiteral("040 1234567"));
    ASSERT_TRUE(app.TapText("Next"));
    app.Settle();
    ASSERT_TRUE(OnSecondPage(app)) << Seen(app);
}

TEST(SignUpAcceptanceJourney, UntickingTheTermsDisablesSendingAgainAndBackKeepsTheFirstPage) {
    AppDriver app(WholeApp{});
    OpenSignUp(app);
    FillNamePage(app);
    Fill(app, QStringLiteral("E-mail address"), QStringLiteral("aino@example.com"));
    Fill(app, QStringLiteral("Password"), QStringLiteral("Valid#pass1"));
    ASSERT_TRUE(app.TapText("I accept the"));
    ASSERT_TRUE(app.TapText("I accept the"));
    PressText(app, QStringLiteral("Next"));
    // The missing request proves something only once the network is quiet; one sent late would
    // slip past the check.
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    EXPECT_TRUE(RequestsTo(app, "POST", "account/Register").empty());

    // Back on the first page its fields still hold what was typed: Next is on at once.
    app.Back();
    app.Settle();
    ASSERT_TRUE(app.Shows("First names")) << Seen(app);
    PressText(app, QStringLiteral("Next"));
    EXPECT_TRUE(OnSecondPage(app)) << Seen(app);
}

TEST(SignUpAcceptanceJourney, AReplyWithoutAnAccessTokenIsAFailureShownForThreeSeconds) {
    AppDriver app(WholeApp{});
    OpenSignUp(app);
    FillNamePage(app);
    Fill(app, QStringLiteral("E-mail address"), QStringLiteral("aino@example.com"));
    Fill(app, QStringLiteral("Password"), QStringLiteral("Valid#pass1"));
    ASSERT_TRUE(app.TapText("I accept the"));
    // The status is 200 and the body well formed, so only the empty access_token can make this a
    // failure. One use of the injection leaves the second sending below to the sandbox's own
    // answer.
    app.Backend().Inject({.method = "POST",
                          .path = "account/Register",
                          .status = 200,
                          .body = R"({"access_token":"","refresh_token":"r","token_type":"bearer","expires_in":3600})",
                          .times = 1});
    ASSERT_TRUE(app.TapTextNow("Next"));
    ASSERT_TRUE(app.WaitForRepliesNow());
    app.Advance(500ms);  // past any fade-in
    EXPECT_TRUE(app.Shows("Sign-up failed")) << Seen(app);
    EXPECT_FALSE(app.Shows("Welcome aboard!"));
    // That makes 500 + 2300 = 2800 ms since the reply, so the message must still stand. The 700 ms
    // below bring it to 3500 ms, half a second past its end.
    app.Advance(2300ms);
    EXPECT_TRUE(app.Shows("Sign-up failed")) << "gone before 3 s: " << Seen(app);
    app.Advance(700ms);
    app.Settle();
    EXPECT_FALSE(app.Shows("Sign-up failed")) << Seen(app);
    // The page keeps what was typed: sent again, the same account goes out.
    ASSERT_TRUE(app.TapText("Next"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    const auto registrations = RequestsTo(app, "POST", "account/Register");
    // The refused sending is logged too, at index 0. The repeat at index 1 is the one read, as it
    // shows that the fields of both pages outlived the failure.
    ASSERT_EQ(registrations.size(), 2u);
    EXPECT_TRUE(BodyHas(registrations[1], "Email", QStringLiteral("aino@example.com"))) << registrations[1].body;
    EXPECT_TRUE(BodyHas(registrations[1], "FirstNames", QStringLiteral("Aino"))) << registrations[1].body;
}

}  // namespace
}  // namespace varnholm
