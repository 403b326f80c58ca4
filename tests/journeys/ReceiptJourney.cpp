/*
 * Walks through the receipts from the list to a redeemed to-go voucher and an activated
 * premium-lane voucher, checking the visible texts against the requests that reach the backend.
 * Each test builds its own app, so no login, voucher or request count carries over to the next.
 * The way in has a fixed order: the network falls quiet, the demo traveller is logged in through
 * the API, and only then is the list opened. From there the tests tap, inject a failure or move
 * the clock, and end by checking that the backend recorded no faults.
 */
#include "tests/support/AppDriver.h"

#include "app/BackendServices.h"
#include "platform/rx/Take.h"
#include "services/backend/TrevalisAPI.h"
#include "services/session/UserAccessData.h"
#include "services/session/UserData.h"
#include "shopping/receipts/MyReceiptsPresenter.h"

#include <QRegularExpression>
#include <QUuid>

#include <algorithm>

#include <gtest/gtest.h>

namespace varnholm {
namespace {

using namespace std::chrono_literals;
using testing::AppDriver;
using testing::WholeApp;

/// Logs the demo traveller in as the login screen would, without its screen.
bool LogIn(AppDriver& app) {
    LoginUserRequest request;
    request.Email = QString::fromStdString(app.Backend().DemoEmail());
    request.Password = QString::fromStdString(app.Backend().DemoPassword());
    request.ClientId = QStringLiteral("varnholm-app");
    request.AppVersion = QStringLiteral("1.0.0");
    request.MobileDevice.Username = request.Email;
    // A new identifier at each call, so every login presents itself as another device.
    request.MobileDevice.UniqueDeviceToken = QUuid::createUuid();
    request.MobileDevice.DevicePlatform = PushNotificationPlatform::Android;
    // Stays null until a reply arrives, and so doubles as the sign of success. The subscription
    // writes to it by reference, which is why it is declared first.
    std::shared_ptr<LoginUserResponse> reply;
    // Take(1) ends the stream after the first reply. The error handler does nothing: a refused
    // login simply leaves the reply null.
    rx::Disposable login =
        (app.Services().Api()->LoginUser(request) | rx::Take(1))
            .Subscribe([&reply](const std::shared_ptr<LoginUserResponse>& value) { reply = value; }, [](rx::Error) {});
    // The outcome of the wait is not looked at here; the null check that follows covers a refused
    // login and one that went unanswered.
    app.WaitUntilNetworkQuiet([&] { return reply != nullptr; });
    if (!reply) {
        return false;
    }
    // The access data is dated by the app's test clock, not the machine's, so that its age agrees
    // with the time the tests move by hand.
    app.Services().User()->Login(std::make_shared<UserAccessData>(*reply, app.Clock().UtcNow()), false);
    app.Settle();
    return true;
}

/// Logs in and opens the demo account's premium-lane voucher from the receipts list.
bool OpenPremiumLaneVoucher(AppDriver& app) {
    // The login is tried only after the start-up requests have finished. Each failing step returns
    // false, so the ASSERT_TRUE around the call ends the test itself, which an assertion inside a
    // helper would not do.
    if (!app.WaitUntilNetworkQuiet() || !LogIn(app)) {
        return false;
    }
    shopping::OpenReceiptsList();
    if (!app.WaitUntilNetworkQuiet([&] { return app.Shows("Current"); })) {
        return false;
    }
    app.Swipe("ReceiptsViewport", QPointF(0, 420));
    app.Settle();
    // The wait begins only if the row was found and tapped. Its longer text tells the opened
    // voucher from the row in the list.
    return app.TapText("Premium lane") && app.WaitUntilNetworkQuiet([&] { return app.Shows("Premium lane voucher"); });
}

// Follows one voucher through its whole life: listed as valid, refused by the backend, redeemed on
// the second try, run out, and listed as redeemed.
TEST(ReceiptJourney, TheReceiptsListShowsEveryKindAndAToGoVoucherIsRedeemedAfterAFailedTry) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    ASSERT_TRUE(LogIn(app));
    shopping::OpenReceiptsList();
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Current"); }));
    // Opening the list costs a single read; the count after coming back is compared in the same
    // way.
    EXPECT_EQ(app.Backend().Count("GET", "order/GetOrders"), 1);
    // Newest first: the parking reservations ahead, the lounge visit tomorrow, today's pickup.
    for (const char* text : {"Parking and extras", "Parking reservation", "Varnholm Lounge", "Nordic Deli"}) {
        EXPECT_TRUE(app.Shows(QString::fromUtf8(text))) << text;
    }
    app.Swipe("ReceiptsViewport", QPointF(0, 420));
    app.Settle();
    for (const char* text : {"Voucher", "Premium lane", "Not activated"}) {
        EXPECT_TRUE(app.Shows(QString::fromUtf8(text))) << text;
    }
    ASSERT_TRUE(app.TapText("Valid for"));  // the to-go voucher that can still be redeemed
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Redeem at the counter"); }));
    EXPECT_TRUE(app.Shows("To go receipt"));

    // The first try fails at the backend: the error shows with its retry.
    app.Backend().Inject({.method = "POST", .path = "order/CompleteOrder/*", .status = 500, .times = 1});
    ASSERT_TRUE(app.TapText("Redeem at the counter"));
    app.Settle();
    ASSERT_TRUE(app.TapText("Redeem"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet(
        [&] { return app.Shows("We couldn't redeem your voucher. Try again at the counter."); }));

    // The injected failure was used up by the first try, so this attempt reaches the backend's own
    // handling.
    ASSERT_TRUE(app.TapText("Try again"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Show this screen to the staff"); }));
    EXPECT_TRUE(app.Shows("Redeemed now"));
    // Kept in a variable so that begin and end belong to the same list, and the failure message
    // shows the very texts that were searched.
    const QStringList shown = app.VisibleTexts();
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](const QString& text) {
        // Accepts 00:00:00 to 00:03:59, which covers a countdown from three minutes wherever it
        // stands by now; the exact second is not checked here.
        return QRegularExpression(QStringLiteral("^00:0[0-3]:\\d\\d$")).match(text).hasMatch();
    })) << shown.join(QStringLiteral(" | ")).toStdString();

    // The countdown runs out on the clock and the voucher is used.
    app.Advance(185s);
    // The 185 seconds just passed are the voucher's 180 and five to spare.
    app.Settle();
    EXPECT_TRUE(app.Shows("Used"));
    EXPECT_FALSE(app.Shows("Show this screen to the staff"));

    // Back on the list, the to-go receipt is read again.
    const int before = app.Backend().Count("GET", "order/GetOrders");
    // The count was taken before this step, so the read that follows is the one caused by
    // returning to the list.
    app.Back();
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Redeemed"); }))
        << app.VisibleTexts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(app.Backend().Count("GET", "order/GetOrders"), before + 1) << "the redeemed order left the cache";
    // The label belongs to redeemable vouchers, and the only one has just been used.
    EXPECT_FALSE(app.Shows("Valid for"));

    // Below the current ones, the past receipts: an earlier parking stay and a voucher redeemed days ago.
    app.Swipe("ReceiptsViewport", QPointF(0, 900));
    app.Settle();
    for (const char* text : {"Past", "Harbour Bakery", "P2"}) {
        EXPECT_TRUE(app.Shows(QString::fromUtf8(text))) << text;
    }
    EXPECT_TRUE(app.Backend().Faults().empty()) << app.Backend().Faults().front().reason;
}

// Unlike the to-go receipt above, where Back returns to the list, this voucher leads on to the
// home screen.
TEST(ReceiptJourney, APremiumLaneVoucherOpensFromTheListAndBackEndsOnTheHomeScreen) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(OpenPremiumLaneVoucher(app));
    EXPECT_TRUE(app.Shows("AINO VIRTANEN"));
    EXPECT_TRUE(app.Shows("Not activated"));
    EXPECT_TRUE(app.Shows("Free"));
    EXPECT_TRUE(app.Shows("ACTIVATE") || app.Shows("Activate"));
    app.Back();
    // This text stands for the home screen; waiting for it also lets the requests made on arrival
    // finish.
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Shop before you fly"); }));
    EXPECT_TRUE(app.Backend().Faults().empty()) << app.Backend().Faults().front().reason;
}

TEST(ReceiptJourney, APremiumLaneVoucherIsActivatedThroughItsNamePopup) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(OpenPremiumLaneVoucher(app));
    // The label may be written either way, so the spelling on the screen decides which one is
    // tapped.
    ASSERT_TRUE(app.TapText(app.Shows("ACTIVATE") ? "ACTIVATE" : "Activate"));
    app.Settle();
    // The popup asks for the passenger's name, filled in with the holder's.
    ASSERT_TRUE(app.Shows("Enter the name of the passenger who uses the voucher, as it reads on the boarding pass."));
    ASSERT_TRUE(app.Shows("Not now"));
    // Confirms the popup with the name as it was filled in; the test types nothing.
    ASSERT_TRUE(app.TapText("Update"));
    // The progress and success screens pass; the voucher then counts its validity down.
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("VALID FOR"); }))
        << app.VisibleTexts().join(QStringLiteral(" | ")).toStdString();
    // Four more seconds, so that the checks below see the voucher at rest and not a screen on its
    // way out.
    app.Advance(4s);
    app.Settle();
    EXPECT_TRUE(app.Shows("Premium lane voucher"));
    EXPECT_FALSE(app.Shows("Not activated"));
    EXPECT_FALSE(app.Shows("ACTIVATE")) << "an activated voucher offers no second activation";
    // One copy of the log, so that both iterators given to count_if come from the same container.
    const auto requests = app.Requests();
    // A premium-lane voucher is completed under promocode/, not under order/ as the to-go voucher
    // is. Exactly one such request shows that the popup sent the activation once.
    EXPECT_EQ(std::count_if(requests.begin(), requests.end(),
                            [](const sandbox::LoggedRequest& request) {
                                return request.method == "POST" &&
                                       request.path.rfind("promocode/CompleteOrder/", 0) == 0;
                            }),
              1);
    EXPECT_TRUE(app.Backend().Faults().empty()) << app.Backend().Faults().front().reason;
}

}  // namespace
}  // namespace varnholm
