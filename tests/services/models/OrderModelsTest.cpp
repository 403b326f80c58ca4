/*
 * Checks orders, their receipts and vouchers, and the checkout messages, mostly by reading JSON
 * and asking the resulting objects for derived values. What is current, valid or redeemed is
 * worked out from the clock when asked, so tests move the fixture's clock and ask the same object
 * again. Prices are whole cents and are formatted for the context's language.
 */
#include "platform/json/Json.h"
#include "platform/time/Clock.h"
#include "services/models/CheckoutModels.h"
#include "services/models/Order.h"
#include "tests/services/models/TestModelContext.h"

#include <gtest/gtest.h>

#include <QTimeZone>

namespace varnholm {
namespace {

QDateTime Utc(int y, int mo, int d, int h, int mi = 0, int s = 0) {
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), QTimeZone::utc());
}

// Each test gets its own clock, starting at 12:00 UTC on 15 June 2026, which is 15:00 at the
// airport. The clock is declared before the context that takes its address, so it is created first
// and destroyed last.
class OrderModelsTest : public testing::Test {
protected:
    ManualClock clock{Utc(2026, 6, 15, 12)};
    TestModelContext context{&clock};
};

// Receipts come in a fixed order, not that of the JSON: a lounge written before a pre-order still
// comes second. A null part gives no receipt. Parking absorbs its lane and wash into a single
// receipt, and with status 14 or 15 the order gives one voucher receipt instead of its parts.
TEST_F(OrderModelsTest, ReceiptsFollowThePartsInTheirOrder) {
    using Type = Receipt::ReceiptType;
    struct Case {
        std::string parts;
        int status;
        std::vector<Type> types;
    };
    const std::string parking = R"("ParkingOrder": {"endTime": "2026-06-20T10:00:00Z"})";
    const std::string lane = R"("PremiumLaneOrder": {"validTo": "2026-06-01T00:00:00Z"})";
    const std::string wash = R"("CarWashOrder": {"pickupDate": "2026-06-20T10:00:00Z"})";
    const std::vector<Case> cases = {
        {R"("ClickAndCollectOrder": {}, "LoungeOrder": {})", 4, {Type::CLICK_N_COLLECT, Type::LOUNGE}},
        {R"("LoungeOrder": {}, "PreOrder": {}, "ClickAndCollectOrder": null)", 4, {Type::PRE_ORDER, Type::LOUNGE}},
        {"", 4, {}},
        {parking, 4, {Type::PARKING}},
        {parking + "," + wash, 4, {Type::PARKING_WITH_ADDON}},
        {parking + "," + lane + "," + wash, 4, {Type::PARKING_WITH_ADDON}},
        {parking + "," + lane + "," + wash, 15, {Type::VOUCHER}},
        {lane, 14, {Type::VOUCHER}},
    };
    for (const Case& item : cases) {
        // The comma is added only when there are parts, so the row without parts is still valid
        // JSON.
        const QByteArray text = QByteArray("{") + item.parts.c_str() + (item.parts.empty() ? "" : ",") +
                                R"("OrderStatus": )" + QByteArray::number(item.status) + "}";
        const auto order = json::FromJson<std::shared_ptr<Order>>(text);
        std::vector<Type> types;
        for (const auto& receipt : order->Receipts()) {
            types.push_back(receipt->Type);
            EXPECT_EQ(receipt->Order, order);
        }
        EXPECT_EQ(types, item.types) << text.toStdString();
    }
}

TEST_F(OrderModelsTest, AnAddOnReceiptIsCurrentByItsAddOnAndTheSplitIsFixedOnFirstRead) {
    const auto order = json::FromJson<std::shared_ptr<Order>>(
        R"({"OrderStatus": 4, "SortDateTime": "2026-06-10T08:00:00Z",
            "ParkingOrder": {"endTime": "2026-06-20T10:00:00Z"},
            "PremiumLaneOrder": {"validTo": "2026-06-15T00:00:00Z"}})");
    auto receipts = order->Receipts();
    ASSERT_EQ(receipts.size(), 1u);
    EXPECT_TRUE(receipts[0]->IsCurrent());  // the lane is valid through today
    EXPECT_EQ(receipts[0]->SortDateTime(), Utc(2026, 6, 10, 8));
    // On 16 June the lane that ended on 15 June is no longer current by itself, but the receipt
    // made on the first read remains and still counts as current. The parking runs until 20 June.
    clock.Advance(std::chrono::hours(24));
    EXPECT_TRUE(order->Receipts()[0]->IsCurrent());
    EXPECT_EQ(order->Receipts()[0], receipts[0]);  // same receipt while held
    EXPECT_FALSE(order->PremiumLaneOrder->IsCurrent());
}

// Activated at 11:57:10 and read at 12:00:00, the voucher has used 170 of its 180 seconds, which
// leaves 10.
TEST_F(OrderModelsTest, ToGoVoucherCountsDownAndTurnsRedeemed) {
    auto toGo = json::FromJson<ToGoOrder>(R"({"status": 3, "activatedDateTime": "2026-06-15T11:57:10Z"})");
    EXPECT_EQ(toGo.activationDuration, 180);  // the default when the reply has none
    EXPECT_EQ(toGo.ActivationTimeLeft(), 10);
    EXPECT_EQ(toGo.ActivationTimeLeftString(), "00:00:10");
    EXPECT_EQ(toGo.Status(), ToGoOrder::ToGoStatus::ACTIVATED);
    EXPECT_EQ(toGo.StatusTextDetails().localizationKey, "PreOrder.Status.Activated");

    // Now 190 seconds have passed. The time left stops at 0 instead of going to -10, and the
    // status turns to redeemed without a new reply, because it is derived from the countdown.
    clock.Advance(std::chrono::seconds(20));
    EXPECT_EQ(toGo.ActivationTimeLeft(), 0);
    EXPECT_EQ(toGo.Status(), ToGoOrder::ToGoStatus::REDEEMED);
    EXPECT_EQ(toGo.ActivationTimeLeftString(), "00:00:00");
    EXPECT_EQ(toGo.StatusTextDetails().colorName, ColorName::PreOrderStatusRedeemed);
    EXPECT_TRUE(toGo.IsCurrent());
    clock.Advance(std::chrono::minutes(55));  // 58 minutes 10 seconds after the activation
    EXPECT_TRUE(toGo.IsCurrent());
    clock.Advance(std::chrono::minutes(3));  // 61 minutes 10 seconds after
    EXPECT_FALSE(toGo.IsCurrent());
    // The timestamp shows the activation, 11:57 UTC or 14:57 at the airport, not the end of the
    // countdown three minutes later.
    EXPECT_EQ(toGo.RedeemedTimestampString(), "15.06.26, 14:57");
}

TEST_F(OrderModelsTest, ToGoValidityAndItsWrittenForm) {
    auto toGo = json::FromJson<ToGoOrder>(
        R"({"status": 1, "expirationDateTime": "2026-06-15T11:59:30Z", "activationDuration": 60})");
    // Validity may go negative, here 30 seconds past the expiry, unlike the activation countdown,
    // which stops at 0. With no activation time, both strings show dashes.
    EXPECT_EQ(toGo.ValidityTimeLeft(), -30);
    EXPECT_EQ(toGo.ActivationTimeLeftString(), "--:--:--");
    EXPECT_EQ(toGo.RedeemedTimestampString(), "--:--:--");
    EXPECT_TRUE(toGo.IsCurrent());

    ToGoOrder fresh;
    // The unset times are left out even without skipNulls, while the empty product list is
    // written. The exact comparison also fixes the order of the members.
    EXPECT_EQ(json::ToJson(fresh), R"({"status":0,"orderedProducts":[],"activationDuration":180})");
}

TEST_F(OrderModelsTest, StorePartsTotalTheirLinesAndKnowWhenTheyAreCurrent) {
    const auto order = json::FromJson<std::shared_ptr<Order>>(R"({
        "TotalPrice": 1250, "TotalVat": 242, "OrderReference": "A17",
        "ClickAndCollectOrder": {"earliestPickupDateTime": "2026-06-14T08:00:00Z", "latestPickupDateTime": "2026-06-15T00:30:00Z",
            "clickAndCollectOrderDetails": [{"quantity": 2, "price": 350, "title": "Bun", "storeName": "Bakery"}]},
        "LoungeOrder": {"visitEndTime": "2026-06-15T11:00:00Z",
            "orderedProducts": [{"quantity": 3, "product": {"price": 1000}}, {"quantity": 1, "product": null}]},
        "PreOrder": {"orderedProducts": []}})");
    EXPECT_EQ(order->OrderReferenceString(), "#A17");
    EXPECT_EQ(order->TotalPriceString(), "12.50 €");
    // 1250 cents less 242 of tax is 1008, shown as 10.08.
    EXPECT_EQ(order->PriceWithoutVatString(), "10.08 €");
    EXPECT_EQ(order->ClickAndCollectOrder->TotalPriceString(), "7.00 €");
    EXPECT_TRUE(order->ClickAndCollectOrder->IsCurrent());  // the latest pickup date is today
    EXPECT_EQ(order->ClickAndCollectOrder->OrderDetails()[0]->Product()->FullName(), "Bakery / Bun");
    // Three products at 1000 cents make 30.00; the line whose product is null adds nothing instead
    // of failing.
    EXPECT_EQ(order->LoungeOrder->TotalPriceString(), "30.00 €");
    // A lounge visit ends at its exact time, an hour ago here, whereas the pickup above lasts
    // through its whole day although 00:30 UTC has passed.
    EXPECT_FALSE(order->LoungeOrder->IsCurrent());
    EXPECT_EQ(order->PreOrder->TotalPriceString(), "0.00 €");
    // The text is formatted on each call, so the same order switches to a decimal comma with the
    // language.
    context.SetLanguageCode(QStringLiteral("fi"));
    EXPECT_EQ(order->TotalPriceString(), "12,50 €");
}

TEST_F(OrderModelsTest, VoucherValidUntilTheEndOfItsAirportDay) {
    Order order;
    order.OrderStatus = Order::StatusCode::VOUCHER;
    order.ValidUntil = Utc(2026, 6, 15, 0);
    EXPECT_TRUE(order.VoucherValid());
    clock.SetUtcNow(Utc(2026, 6, 15, 21, 30));  // 00:30 the next day at the airport
    EXPECT_FALSE(order.VoucherValid());
    order.OrderStatus = Order::StatusCode::VOUCHER_COMPLETED;
    // The date is moved past the clock so that only the completed status can make the voucher
    // invalid.
    order.ValidUntil = Utc(2026, 7, 1, 0);
    EXPECT_FALSE(order.VoucherValid());
}

// Parts that were never set are missing from the request rather than written as null, with no
// option needed. Error codes have their own names in the JSON: MaximumOrderLimitReached stands for
// LoungeFull in both directions.
TEST_F(OrderModelsTest, CheckoutRequestLeavesAbsentPartsOutAndFailuresReadAsText) {
    CreateOrderRequest request;
    request.PaymentTokenId = 5;
    request.TotalPrice = 3000;
    request.ParkingOrder = std::make_shared<ParkingOrder>();
    const QByteArray text = json::ToJson(request);
    EXPECT_TRUE(text.startsWith(R"({"PaymentTokenId":5,"TotalPrice":3000,"TotalVat":0,"ParkingOrder":{"startTime":)"))
        << text.toStdString();
    EXPECT_FALSE(text.contains("PreOrder"));
    EXPECT_FALSE(text.contains("MembershipInformation"));

    EXPECT_EQ(json::FromJson<PaymentFailure>(R"({"ErrorCode": "MaximumOrderLimitReached"})").ErrorCode,
              PaymentErrorCode::LoungeFull);
    EXPECT_EQ(json::FromJson<PaymentFailure>(R"({"ErrorCode": "Unknown", "Message": "m"})").ErrorCode,
              PaymentErrorCode::PaymentFailed);
    // A code name without a mapping fails the whole read; it does not fall back to PaymentFailed
    // as "Unknown" does.
    EXPECT_FALSE(json::TryFromJson<PaymentFailure>(R"({"ErrorCode": "CardExpired"})").has_value());
    EXPECT_EQ(json::ToJson(PaymentFailure{QStringLiteral("m"), PaymentErrorCode::LoungeFull}),
              R"({"Message":"m","ErrorCode":"MaximumOrderLimitReached"})");
}

}  // namespace
}  // namespace varnholm
