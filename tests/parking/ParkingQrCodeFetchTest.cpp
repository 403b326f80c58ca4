/*
 * Drives the parking QR code fetch through its retries on a clock moved by hand, with each order
 * request answered by the test itself. The fixture records the requested order numbers and exposes
 * the pending reply, so a test answers one attempt, advances the clock and then looks for the
 * next. The replies therefore have to be given in the order of the attempts.
 */
#include "parking/receipt/ParkingQrCodeFetch.h"
#include "tests/parking/ParkingFixture.h"
#include "tests/support/LogCapture.h"

namespace varnholm::testing {
namespace {

class ParkingQrCodeFetchTest : public ParkingFixture {
protected:
    static std::shared_ptr<Order> OrderWithCode(bool withPicture) {
        auto order = std::make_shared<Order>();
        order->ParkingOrder = std::make_shared<ParkingOrder>();
        order->ParkingOrder->QrCode = std::make_shared<QRCode>();
        if (withPicture) {
            order->ParkingOrder->QrCode->message = QStringLiteral("iVBORw0KGgo=");
            order->ParkingOrder->QrCode->width = 33;
            order->ParkingOrder->QrCode->height = 33;
        }
        return order;
    }
};

TEST_F(ParkingQrCodeFetchTest, ThreeAttemptsHalfASecondApartThenTheError) {
    const test::LogCapture log;
    bool failed = false;
    auto fetch = FetchParkingQrCode(4101).Subscribe([](const std::shared_ptr<QRCode>&) { FAIL(); },
                                                    [&](rx::Error) { failed = true; });
    ASSERT_EQ(orderRequests_, std::vector<int>{4101});
    orderReply_->OnError(std::make_exception_ptr(std::runtime_error("503")));
    // The wait is checked from both sides: at 499 ms there is still one request, and one more
    // millisecond brings the second.
    clock_.Advance(std::chrono::milliseconds(499));
    EXPECT_EQ(orderRequests_.size(), 1u);
    clock_.Advance(std::chrono::milliseconds(1));
    ASSERT_EQ(orderRequests_.size(), 2u);
    // An answer without a picture counts as a failed attempt too.
    orderReply_->OnNext(OrderWithCode(false));
    clock_.Advance(std::chrono::milliseconds(500));
    ASSERT_EQ(orderRequests_.size(), 3u);
    // A missing order is the third failure, after which the error arrives without a further wait.
    orderReply_->OnNext(nullptr);
    EXPECT_TRUE(failed);
    clock_.Advance(std::chrono::seconds(5));
    EXPECT_EQ(orderRequests_.size(), 3u);
    // The first attempt failed with an exception and had no data to judge, so only the other two
    // log invalid data.
    EXPECT_EQ(log.Matching(QStringLiteral("Error while loading QR code")).size(), 3);
    EXPECT_EQ(log.Matching(QStringLiteral("Received QR code data was null or invalid")).size(), 2);
}

TEST_F(ParkingQrCodeFetchTest, APictureEndsTheFetch) {
    std::shared_ptr<QRCode> code;
    auto fetch = FetchParkingQrCode(7).Subscribe([&](const std::shared_ptr<QRCode>& value) { code = value; });
    orderReply_->OnNext(OrderWithCode(true));
    ASSERT_TRUE(code);
    EXPECT_EQ(code->width, 33);
    EXPECT_EQ(orderRequests_.size(), 1u);
}

}  // namespace
}  // namespace varnholm::testing
