/*
 * Checks which address the app opens when a traveller goes from the parking notice to the web:
 * logged out, signed in, and signed in with a blank token from the backend. The tests share one
 * hand-over helper, then compare the opened address and the token requests that the sandbox
 * logged.
 */
#include "app/BackendServices.h"
#include "platform/device/desktop/DesktopDeviceServices.h"
#include "tests/journeys/support/AccountSteps.h"

#include <gtest/gtest.h>

#include <QUrlQuery>

namespace varnholm {
namespace {

using namespace std::chrono_literals;
using namespace testing;

std::string Seen(const AppDriver& app) {
    return app.VisibleTexts().join(" | ").toStdString();
}

const std::vector<QUrl>& Opened(AppDriver& app) {
    return static_cast<device::DesktopDeviceServices&>(app.Services().Device()).AddressOpener().Opened();
}

/// Opens the parking notice from the side menu and taps its web button.
void HandOverToParking(AppDriver& app) {
    // A failed ASSERT leaves only this helper, not the calling test, so callers check the number
    // of opened addresses themselves.
    ASSERT_TRUE(app.TapNamed("MenuButton"));
    ASSERT_TRUE(app.TapText("Parking")) << Seen(app);
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Book parking online"); }));
    app.Settle();
    ASSERT_TRUE(app.TapText("Book parking online"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    app.Settle();
}

TEST(WebHandOffAcceptanceJourney, ALoggedOutTravellerGetsThePlainPageAndNoTokenIsAskedFor) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    HandOverToParking(app);
    // Must hold before back() is read, and also shows that one tap opens one page.
    ASSERT_EQ(Opened(app).size(), 1u);
    // Comparing the whole address means that even an empty token parameter would fail.
    EXPECT_EQ(Opened(app).back(), app.Backend().WebUrl().resolved(QUrl("web/parking/en/")));
    EXPECT_TRUE(RequestsTo(app, "POST", "account/GenerateOneTimePasswordToken").empty());
}

TEST(WebHandOffAcceptanceJourney, ASignedInTravellerArrivesWithAOneTimeTokenInTheQuery) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    LogInAsDemo(app);
    HandOverToParking(app);
    EXPECT_EQ(RequestsTo(app, "POST", "account/GenerateOneTimePasswordToken").size(), 1u);
    ASSERT_EQ(Opened(app).size(), 1u);
    const QUrl opened = Opened(app).back();
    // The token's value isn't known beforehand, so the page is compared without its query and the
    // query is checked separately.
    EXPECT_EQ(opened.adjusted(QUrl::RemoveQuery), app.Backend().WebUrl().resolved(QUrl("web/parking/en/")));
    const QUrlQuery query(opened);
    EXPECT_EQ(query.queryItems().size(), 1) << opened.toString().toStdString();
    // queryItemValue gives an empty string for a missing key, so this covers an absent token as
    // well as a blank one.
    EXPECT_FALSE(query.queryItemValue(QStringLiteral("token")).trimmed().isEmpty()) << opened.toString().toStdString();
}

TEST(WebHandOffAcceptanceJourney, ABlankTokenGivesThePlainPage) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    LogInAsDemo(app);
    // The request itself succeeds with 200, so only the two-space token can lead to the plain
    // page. It is injected before the hand-over, which is when the token is asked for.
    app.Backend().Inject(
        {.method = "POST", .path = "account/GenerateOneTimePasswordToken", .status = 200, .body = R"({"Token":"  "})"});
    HandOverToParking(app);
    ASSERT_EQ(Opened(app).size(), 1u);
    EXPECT_EQ(Opened(app).back(), app.Backend().WebUrl().resolved(QUrl("web/parking/en/")));
}

}  // namespace
}  // namespace varnholm
