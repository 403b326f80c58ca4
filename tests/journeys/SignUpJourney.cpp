/*
 * Takes a traveller through both sign-up pages against the sandbox backend, once with a new
 * address and once with the demo account's. The first test follows the typed texts into the
 * request body, then checks that the password and tokens stay secret and that the login ends with
 * the run. The second measures where the forgotten-password link is drawn against the message
 * above it.
 */
#include "tests/journeys/support/AccountSteps.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace varnholm {
namespace {

using namespace testing;

TEST(SignUpJourney, TwoPagesCreateTheAccountAndLogInForThisRunOnly) {
    // Declared before the app, so it exists during startup and is destroyed only after the app.
    test::LogCapture logs;
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    OpenAccount(app);
    ASSERT_TRUE(app.TapText("Create an account"));
    Fill(app, QStringLiteral("First names"), QStringLiteral("Aino Maria"));
    Fill(app, QStringLiteral("Last name"), QStringLiteral("Virtanen"));
    Fill(app, QStringLiteral("Phone number"), QStringLiteral("+358 40 123 4567"));
    Shot(app, QStringLiteral("SignUpName"));
    ASSERT_TRUE(app.TapText("Next"));
    app.Settle();
    Fill(app, QStringLiteral("E-mail address"), QStringLiteral("aino.virtanen@example.com"));
    Fill(app, QStringLiteral("Password"), QStringLiteral("Lentoon#2026"));
    ASSERT_TRUE(app.TapText("I accept the"));
    Shot(app, QStringLiteral("SignUpEmail"));
    ASSERT_TRUE(app.TapText("Next"));
    ASSERT_TRUE(Answered(app));
    const auto registrations = RequestsTo(app, "POST", "account/Register");
    ASSERT_EQ(registrations.size(), 1U);
    const auto& body = registrations[0];
    EXPECT_TRUE(BodyHas(body, "FirstNames", QStringLiteral("Aino Maria"))) << body.body;
    EXPECT_TRUE(BodyHas(body, "LastName", QStringLiteral("Virtanen")));
    EXPECT_TRUE(BodyHas(body, "PhoneNumber", QStringLiteral("+358 40 123 4567")));
    EXPECT_TRUE(BodyHas(body, "Email", QStringLiteral("aino.virtanen@example.com")));
    app.Advance(std::chrono::seconds(4));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    // An empty keyring is what limits the login to this run; the restart below shows the effect.
    EXPECT_TRUE(app.Keyring().empty());
    // Token values can't be known beforehand, so they're gathered from what the app sent, which
    // works only after the login's requests are over.
    ExpectSecretsKept(app, logs.All(), QStringList{QStringLiteral("Lentoon#2026")} + SentTokens(app));

    OpenAccount(app);
    EXPECT_TRUE(app.Shows("Personal details"));
    app.Restart();
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    OpenAccount(app);
    EXPECT_TRUE(app.Shows("Create an account"));
}

TEST(SignUpJourney, ATakenAddressOffersTheForgottenPasswordRightUnderItsMessage) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    OpenAccount(app);
    ASSERT_TRUE(app.TapText("Create an account"));
    Fill(app, QStringLiteral("First names"), QStringLiteral("Aino"));
    Fill(app, QStringLiteral("Last name"), QStringLiteral("Virtanen"));
    Fill(app, QStringLiteral("Phone number"), QStringLiteral("+358 40 123 4567"));
    ASSERT_TRUE(app.TapText("Next"));
    app.Settle();
    // Everything else on the form is valid, so the refusal can come only from the address.
    Fill(app, QStringLiteral("E-mail address"), QString::fromStdString(app.Backend().DemoEmail()));
    Fill(app, QStringLiteral("Password"), QStringLiteral("Lentoon#2026"));
    ASSERT_TRUE(app.TapText("I accept the"));
    ASSERT_TRUE(app.TapText("Next"));
    ASSERT_TRUE(Answered(app));
    Shot(app, QStringLiteral("SignUpTaken"));

    // Where each text's first letter is drawn.
    const auto firstLetterX = [&app](const char* text) {
        for (const auto* element : app.GetApp().GetScene().Root()->GetComponentsInChildren<widgets::TextElement>()) {
            scene::SceneObject* object = element->Object();
            if (element->Text() == QString::fromUtf8(text) &&
                widgets::ShownTexts::IsShown(*object, app.GetApp().Window())) {
                // The text starts inside its box, so the margin counts: a box at 20 with a left
                // margin of 16 puts the letter at 36, level with a box at 36 that has none.
                return object->WorldRect().x + element->Margins().left();
            }
        }
        return -1.0;
    };
    const double message = firstLetterX("This e-mail address already has an account.");
    // A text that isn't shown gives -1. Without this check two missing texts would both be -1 and
    // pass as aligned.
    ASSERT_GE(message, 0) << app.VisibleTexts().join(" | ").toStdString();
    EXPECT_NEAR(firstLetterX("Forgot your password?"), message, 0.5);
}

}  // namespace
}  // namespace varnholm
