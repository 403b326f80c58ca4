/*
 * Checks how one checkout payment locks, reports and finishes, using a payment service that
 * answers on demand and a manual clock instead of real waiting. A test calls Pay, answers through
 * the service, then advances the clock past the 3 s for which an outcome stays on show. Two hooks
 * copy what the payment reports into the fixture's vectors, which the tests compare afterwards. A
 * table at the end checks which receipt a paid order opens.
 */
#include "account/checkout/CheckoutPayment.h"

#include "account/cart/ShoppingCart.h"
#include "platform/rx/Subject.h"
#include "services/models/Order.h"
#include "tests/account/AccountTestItems.h"
#include "tests/services/models/TestModelContext.h"

#include <gtest/gtest.h>

#include <optional>

namespace varnholm {
namespace {

using namespace std::chrono_literals;
using Overlay = CheckoutPayment::Overlay;

/// Answers each payment when the test says so, and counts them.
class HeldPaymentService : public IPaymentService {
public:
    int calls = 0;
    std::vector<Cents> amounts;
    // Two calls made before an answer would share this subject and receive the same result, so a
    // double payment shows in calls and not in the answers.
    std::shared_ptr<rx::Subject<PaymentResult>> answer = std::make_shared<rx::Subject<PaymentResult>>();

    rx::Observable<PaymentResult> ProcessOrder(const ShoppingCart& cart, int) override {
        ++calls;
        amounts.push_back(cart.TotalPrice.Value());
        return answer->AsObservable();
    }
    // A fresh subject is put in place before the result goes out, so a payment started during the
    // delivery, or any later one, waits for its own answer instead of joining a finished subject.
    void Answer(PaymentResult result) {
        const auto current = std::exchange(answer, std::make_shared<rx::Subject<PaymentResult>>());
        current->OnNext(result);
        current->OnCompleted();
    }
};

class CheckoutPaymentTest : public testing::Test {
protected:
    ManualClock clock{test::Utc(1, 8)};
    TestModelContext context{&clock};
    std::shared_ptr<HeldPaymentService> service = std::make_shared<HeldPaymentService>();
    std::shared_ptr<ShoppingCart> cart = std::make_shared<ShoppingCart>();
    std::vector<Overlay> overlays;
    std::vector<PaymentErrorCode> codes;
    std::vector<std::pair<PaymentResult, ShoppingCartType>> paid;
    bool cartEmptyWhenPaid = false;
    // Declared last, so it is destroyed before the clock, service, cart and vectors that it or its
    // hooks use. It is optional because SetUp builds it after filling the cart and the paid hook
    // destroys it.
    std::optional<CheckoutPayment> payment;

    void SetUp() override {
        cart->AddProduct(std::shared_ptr<IProductBase>(test::MakeProduct<LoungeProduct>(7, "Adult", 3950, 766)), 2);
        payment.emplace(clock, service, cart,
                        CheckoutPayment::Hooks{
                            .overlay =
                                [this](Overlay overlay, PaymentErrorCode code) {
                                    overlays.push_back(overlay);
                                    codes.push_back(code);
                                },
                            .paid =
                                [this](const PaymentResult& result, ShoppingCartType type) {
                                    // Read at the moment of the call: a check made after the test
                                    // step could not tell whether the cart was emptied before or
                                    // after the hook ran.
                                    cartEmptyWhenPaid = cart->IsEmpty();
                                    paid.emplace_back(result, type);
                                    // This stays the last statement, because result is a reference
                                    // that may point into the payment. It also means the payment
                                    // has to survive being destroyed from inside its own callback.
                                    payment.reset();  // the popup closes and takes the payment step with it
                                },
                        });
    }

    static PaymentResult Failure(PaymentErrorCode code) { return {.IsSuccess = false, .ErrorCode = code}; }
};

TEST_F(CheckoutPaymentTest, OneTapMakesOneOrderAtTheAmountShownAndSuccessEmptiesTheCartLast) {
    EXPECT_TRUE(payment->Pay(4101));
    EXPECT_FALSE(payment->Pay(4101));  // a second tap while paying
    EXPECT_TRUE(payment->IsLocked());
    EXPECT_EQ(service->calls, 1);
    // The amount comes from the cart: 2 × 3950 = 7900.
    EXPECT_EQ(service->amounts, std::vector<Cents>{7900});

    auto order = std::make_shared<Order>();
    order->OrderId = 9;
    order->LoungeOrder = std::make_shared<LoungeOrder>();
    service->Answer({.IsSuccess = true, .Order = order});
    EXPECT_EQ(overlays, (std::vector<Overlay>{Overlay::Progress, Overlay::Success}));
    EXPECT_FALSE(cart->IsEmpty());  // the success is on show for 3 s first
    EXPECT_FALSE(payment->Pay(4101));

    // The paid hook runs once the 3 s are over. From here on payment holds nothing and must not be
    // dereferenced.
    clock.Advance(3s);
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].first.Order, order);
    EXPECT_EQ(paid[0].second, ShoppingCartType::Lounge);
    EXPECT_TRUE(cartEmptyWhenPaid);
    EXPECT_EQ(service->calls, 1);
}

TEST_F(CheckoutPaymentTest, AFailureShowsItsCodeThenUnlocksForAnotherTry) {
    payment->Pay(4101);
    service->Answer(Failure(PaymentErrorCode::LoungeFull));
    EXPECT_EQ(overlays.back(), Overlay::Failure);
    EXPECT_EQ(codes.back(), PaymentErrorCode::LoungeFull);
    EXPECT_TRUE(payment->IsLocked());
    // The lock is checked on both sides of its end: at 2999 ms Pay still refuses, and one more
    // millisecond makes 3000 and releases it.
    clock.Advance(2999ms);
    EXPECT_FALSE(payment->Pay(4101));

    clock.Advance(1ms);
    EXPECT_EQ(overlays.back(), Overlay::Hidden);
    EXPECT_FALSE(payment->IsLocked());
    EXPECT_FALSE(cart->IsEmpty());  // a failure never empties the cart
    EXPECT_TRUE(paid.empty());

    EXPECT_TRUE(payment->Pay(4101));
    service->Answer(Failure(PaymentErrorCode::PaymentFailed));
    EXPECT_EQ(codes.back(), PaymentErrorCode::PaymentFailed);
    EXPECT_EQ(service->calls, 2);
}

TEST_F(CheckoutPaymentTest, NothingRunsOnceThePopupBeginsToClose) {
    // Closing locks the payment without showing an overlay, so a tap that arrives while the popup
    // goes away creates no order.
    payment->BeginClosing();
    EXPECT_TRUE(payment->IsLocked());
    EXPECT_FALSE(payment->Pay(4101));
    EXPECT_EQ(service->calls, 0);
    EXPECT_TRUE(overlays.empty());
}

TEST(CheckoutReceiptTest, AnOrderWithoutItsReceiptsPartOpensNoReceipt) {
    // Each row pairs a cart type with the parts the order has. The part must match the type: a
    // Lounge cart with only a parking part gives None, and ClicknCollect gives None even with both
    // parts present.
    struct Case {
        ShoppingCartType type;
        bool parking;
        bool lounge;
        CheckoutReceipt expected;
    };
    const std::vector<Case> cases = {
        {ShoppingCartType::Parking, true, false, CheckoutReceipt::Parking},
        {ShoppingCartType::Parking, false, false, CheckoutReceipt::None},
        {ShoppingCartType::Lounge, false, true, CheckoutReceipt::Store},
        {ShoppingCartType::Lounge, true, false, CheckoutReceipt::None},
        {ShoppingCartType::ClicknCollect, true, true, CheckoutReceipt::None},
    };
    for (const Case& c : cases) {
        const auto order = std::make_shared<Order>();
        if (c.parking) {
            order->ParkingOrder = std::make_shared<ParkingOrder>();
        }
        if (c.lounge) {
            order->LoungeOrder = std::make_shared<LoungeOrder>();
        }
        // The streamed type and flags tell which row failed.
        EXPECT_EQ(ReceiptFor(c.type, order.get()), c.expected) << int(c.type) << c.parking << c.lounge;
    }
    // A null order is accepted too and opens no receipt.
    EXPECT_EQ(ReceiptFor(ShoppingCartType::Lounge, nullptr), CheckoutReceipt::None);
}

}  // namespace
}  // namespace varnholm
