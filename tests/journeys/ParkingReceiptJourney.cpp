/*
 * Opens a parking receipt from an order that lacks its entry code and checks how the app fetches
 * that code from the sandbox backend. Both tests start the whole app, log in through the API
 * instead of the login page, and script the backend's answer before the receipt opens, because
 * opening it starts the fetch. One test lets the fetch fail until the traveller retries; the other
 * interrupts it with the map page. Fetches are told apart by counting reads of the order in the
 * backend's request log.
 */
#include "account/login/LoginSubmission.h"
#include "app/BackendServices.h"
#include "parking/receipt/ParkingReceiptDetailsPresenter.h"
#include "services/backend/TrevalisAPI.h"
#include "services/models/Order.h"
#include "services/session/UserAccessData.h"
#include "services/session/UserData.h"
#include "services/time/TimeManager.h"
#include "tests/support/AppDriver.h"
#include "tools/sandbox/QrPicture.h"

#include <QTimeZone>
#include <QUuid>

#include <gtest/gtest.h>

#include <algorithm>

namespace varnholm {
namespace {

using testing::AppDriver;
using testing::WholeApp;

// The number is repeated in kOrderPath and in the PK-4101 of both order builders, so they change
// together.
constexpr int kOrderId = 4101;
const std::string kOrderPath = "order/GetOrder/4101";

// Accepts the path with or without a leading slash and ignores the status, so a read answered with
// 503 counts as well.
int OrderReads(const AppDriver& app) {
    const auto requests = app.Requests();
    return static_cast<int>(std::count_if(requests.begin(), requests.end(), [](const sandbox::LoggedRequest& request) {
        return request.method == "GET" && (request.path == kOrderPath || request.path == "/" + kOrderPath);
    }));
}

void LogIn(AppDriver& app) {
    LoginSubmission submission;
    submission.email = QString::fromStdString(app.Backend().DemoEmail());
    submission.password = QStringLiteral("Journey-Demo-1");
    submission.clientId = QStringLiteral("journey");
    submission.appVersion = QStringLiteral("1.0.0");
    submission.uniqueDeviceToken = QUuid::createUuid();
    // The callback fills this through a reference, so it stays null until the answer arrives; the
    // wait below must succeed before it is dereferenced.
    std::shared_ptr<LoginUserResponse> reply;
    auto login = app.Services().Api()->LoginUser(submission.ToRequest()).Subscribe([&](const auto& r) { reply = r; });
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return reply != nullptr; }));
    app.Services().User()->Login(std::make_shared<UserAccessData>(*reply, app.Services().Time()->ServerUTCTime()),
                                 false);
    // Lets any requests set off by logging in finish before the test scripts its own answers.
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
}

/// A paid reservation as the receipts list hands it over, without its entry code.
std::shared_ptr<Order> PaidOrder() {
    auto order = std::make_shared<Order>();
    order->OrderId = kOrderId;
    order->OrderReference = QStringLiteral("PK-4101");
    order->FirstNames = QStringLiteral("Aino");
    order->LastName = QStringLiteral("Virtanen");
    order->TotalPrice = 9900;
    auto parking = std::make_shared<ParkingOrder>();
    // Built in UTC so that the stay does not depend on the machine's time zone and matches the
    // 07:15Z that OrderWithCode sends.
    parking->StartTime = QDateTime(QDate(2026, 6, 20), QTime(7, 15), QTimeZone::utc());
    parking->EndTime = QDateTime(QDate(2026, 6, 27), QTime(7, 15), QTimeZone::utc());
    parking->ParkingHall = QStringLiteral("P2");
    parking->Price = 9900;
    order->ParkingOrder = parking;
    return order;
}

/// The backend's answer for the order, this time with its code.
std::string OrderWithCode() {
    // Number, reference, price, stay and hall repeat those of PaidOrder, so the qrCode is what the
    // fetch adds to the receipt.
    return nlohmann::json{{"OrderId", kOrderId},
                          {"OrderReference", "PK-4101"},
                          {"TotalPrice", 9900},
                          {"ParkingOrder",
                           {{"startTime", "2026-06-20T07:15:00Z"},
                            {"endTime", "2026-06-27T07:15:00Z"},
                            {"parkingHall", "P2"},
                            {"price", 9900},
                            {"qrCode", sandbox::QrPicture::Json("PK-4101")}}}}
        .dump();
}

TEST(ParkingReceiptJourney, AMissingCodeIsFetchedThreeTimesThenRetriedByTheTraveller) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    LogIn(app);
    app.Backend().Inject({.method = "GET", .path = kOrderPath, .status = 503, .times = 3});
    OpenParkingReceipt(PaidOrder());
    app.Settle();
    EXPECT_TRUE(app.Shows("Parking reservation"));
    EXPECT_TRUE(app.Shows("P2"));
    // Three attempts half a second apart (the fetch's own test times them), then the error and its retry.
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("We couldn't load your entry code."); }));
    // Two seconds leave room for four more half-second waits, so an unwanted fourth attempt would
    // show up in the count below.
    app.Advance(std::chrono::seconds(2));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    EXPECT_EQ(OrderReads(app), 3);
    EXPECT_TRUE(app.Shows("Parking reservation")) << "the rest of the receipt stays";

    app.Backend().Inject({.method = "GET", .path = kOrderPath, .status = 200, .body = OrderWithCode(), .times = 1});
    ASSERT_TRUE(app.TapText("Try again"));
    // The count can reach 4 (three failures and one retry) before the answer is handled, so the
    // wait also asks for the loading text to go.
    ASSERT_TRUE(
        app.WaitUntilNetworkQuiet([&] { return OrderReads(app) == 4 && !app.Shows("Loading your entry code…"); }));
    EXPECT_FALSE(app.Shows("We couldn't load your entry code."));
}

TEST(ParkingReceiptJourney, AFetchCutOffByTheMapStartsAgainWhenBackRevealsTheReceipt) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    LogIn(app);
    app.Backend().Inject({.method = "GET", .path = kOrderPath, .hold = true, .times = 1});
    OpenParkingReceipt(PaidOrder());
    // The request must have reached the backend before the map opens, or there would be no fetch
    // to cut off.
    ASSERT_TRUE(app.Backend().WaitUntilHeld(1));
    app.Settle();
    EXPECT_TRUE(app.Shows("Loading your entry code…"));
    ASSERT_TRUE(app.TapText("Show parking map"));
    app.Settle();
    ASSERT_TRUE(app.Shows("Parking map"));
    // The answer to the cut-off fetch comes too late for anybody.
    app.Backend().ClearInjections();
    app.Backend().Release(kOrderPath);
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    // Scripted after the held answer has gone out, so that this single 200 is left for the new
    // fetch.
    app.Backend().Inject({.method = "GET", .path = kOrderPath, .status = 200, .body = OrderWithCode(), .times = 1});
    // Already includes the cut-off read; if that was the one read so far, the wait below asks for
    // a count of 2.
    const int before = OrderReads(app);
    app.Back();
    // Revealed again, the receipt asks for its code anew.
    EXPECT_TRUE(app.WaitUntilNetworkQuiet([&] { return OrderReads(app) == before + 1; }));
    EXPECT_TRUE(app.Shows("Parking reservation"));
}

}  // namespace
}  // namespace varnholm
