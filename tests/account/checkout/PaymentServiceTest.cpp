/*
 * Runs the payment service against a fake backend and checks the chain it drives: get a token,
 * create the order, complete it and forget its cached entry. ProcessOrder returns an observable,
 * and the requests start when a test subscribes; unless creation is held back, the fake answers at
 * once, so the results are in when Subscribe returns. The fake records the calls, the desktop
 * analytics keeps the events and an error sink collects log lines. Tests fill the cart, pay and
 * compare these records.
 */
#include "account/checkout/PaymentService.h"

#include "account/cart/ShoppingCart.h"
#include "platform/device/desktop/DesktopAnalytics.h"
#include "platform/rx/Return.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Throw.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/http/HttpResponseException.h"
#include "shell/util/Debug.h"
#include "tests/account/AccountTestItems.h"
#include "tests/services/models/TestModelContext.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <optional>
#include <stdexcept>

namespace varnholm {
namespace {

using test::MakeLane;
using test::MakeProduct;
using test::MakeReservation;
using test::MakeWash;
using test::Utc;

/// Stands in for the session, the backend and the orders repository, and records every call.
struct FakeBackend {
    bool tokenFails = false;
    /// When set, CreateOrder answers only when the test says so.
    std::optional<rx::Subject<std::shared_ptr<Order>>> heldCreate;
    // Called anew for each order request, so each gets its own Order with id 501. The failure
    // cases replace it to make creation fail or return null.
    std::function<rx::Observable<std::shared_ptr<Order>>()> createReply = [] {
        auto order = std::make_shared<Order>();
        order->OrderId = 501;
        return rx::Return(order);
    };
    net::HttpResponse completeReply{.statusCode = 200, .statusMessage = QStringLiteral("OK")};

    std::vector<CreateOrderRequest> created;
    std::vector<int> completed;
    std::vector<int> forgotten;

    // The callbacks hold this and read the fields when they run. A test may therefore change a
    // reply after the service is built, but the fake must stay at its address and outlive the
    // payments made through it.
    PaymentBackend Make(std::shared_ptr<AnalyticsManager> analytics) {
        PaymentBackend backend;
        backend.accessToken = [this]() -> rx::Observable<QString> {
            if (tokenFails) {
                return rx::Throw<QString>(std::runtime_error("refresh refused"));
            }
            return rx::Return(QStringLiteral("token-1"));
        };
        backend.createOrder = [this](const QString&, const CreateOrderRequest& request) {
            // Recorded before the answer is chosen, so failed and held requests are counted too. A
            // held subject takes precedence over createReply.
            created.push_back(request);
            return heldCreate ? heldCreate->AsObservable() : createReply();
        };
        backend.completeOrder = [this](const QString&, int orderId) {
            completed.push_back(orderId);
            return rx::Return(completeReply);
        };
        backend.forgetOrder = [this](int orderId) { forgotten.push_back(orderId); };
        backend.analytics = std::move(analytics);
        return backend;
    }
};

class PaymentServiceTest : public testing::Test {
protected:
    ManualClock clock{Utc(1, 8)};
    TestModelContext context{&clock};
    device::DesktopAnalytics sdk;
    std::shared_ptr<AnalyticsManager> analytics = std::make_shared<AnalyticsManager>(clock, sdk);
    FakeBackend fake;
    // Its initialiser uses fake and analytics, so both have to be declared above it.
    PaymentService service{fake.Make(analytics)};
    ShoppingCart cart;
    std::vector<QString> log;

    void SetUp() override {
        // Events still queued run before the sink is set, so what they log does not end up among
        // this test's lines.
        QCoreApplication::processEvents();
        Debug::SetErrorSink([this](const QString& line) { log.push_back(line); });
    }
    // The sink captures the fixture, so it is removed before the fixture is destroyed.
    void TearDown() override { Debug::SetErrorSink({}); }

    std::vector<QString> EventNames() const {
        std::vector<QString> names;
        for (const auto& e : sdk.Events()) {
            names.push_back(e.name);
        }
        return names;
    }
    int EventsNamed(const QString& part) const {
        int count = 0;
        for (const auto& name : EventNames()) {
            count += name.contains(part) ? 1 : 0;
        }
        return count;
    }
    bool Logged(const QString& part) const {
        return std::any_of(log.begin(), log.end(), [&](const QString& line) { return line.contains(part); });
    }

    // Subscribes and disposes at once, so it returns just the results delivered during Subscribe,
    // which suits a fake that answers immediately. With a held creation the list would come back
    // empty.
    std::vector<PaymentResult> Pay(int card = 4101) {
        std::vector<PaymentResult> results;
        service.ProcessOrder(cart, card).Subscribe([&](const PaymentResult& r) { results.push_back(r); }).Dispose();
        return results;
    }

    // Prices add up to 2 × 3950 + 1950 = 9850 and VAT to 2 × 766 + 378 = 1910. The cart's start
    // and end times become the visit times of the lounge order.
    void FillLoungeCart() {
        cart.StartTime.SetValue(Utc(15, 9));
        cart.EndTime.SetValue(Utc(15, 12));
        cart.AddProduct(std::shared_ptr<IProductBase>(MakeProduct<LoungeProduct>(7, "Adult", 3950, 766)), 2);
        cart.AddProduct(std::shared_ptr<IProductBase>(MakeProduct<LoungeProduct>(8, "Child", 1950, 378)), 1);
    }
    void FillParkingCart() {
        cart.AddProduct(std::shared_ptr<IShoppingCartProduct>(MakeReservation(4500, Utc(1, 10), Utc(3, 9))), 1);
        // The lane carries its own quantity of 3, so it adds 3 × 1000 although it is added to the
        // cart once. The whole cart comes to 4500 + 3000 + 1900 = 9400.
        cart.AddProduct(std::shared_ptr<IShoppingCartProduct>(MakeLane(3, 1000, 194)), 1);
        cart.AddProduct(std::shared_ptr<IShoppingCartProduct>(MakeWash(1900, 368)), 1);
    }
};

TEST_F(PaymentServiceTest, ALoungeCartBecomesOneLoungeOrderAtTheCartsTotals) {
    FillLoungeCart();
    const rx::Observable<PaymentResult> payment = service.ProcessOrder(cart, 4102);
    EXPECT_EQ(EventsNamed("Lounge_payment_confirmed"), 1);  // sent at the call, before any request
    EXPECT_TRUE(fake.created.empty());

    std::vector<PaymentResult> results;
    // Subscribing is what sends the requests. The whole chain answers at once, so the result has
    // arrived before Dispose is called.
    payment.Subscribe([&](const PaymentResult& r) { results.push_back(r); }).Dispose();
    ASSERT_EQ(fake.created.size(), 1u);
    const CreateOrderRequest& request = fake.created.front();
    EXPECT_EQ(request.PaymentTokenId, 4102);
    EXPECT_EQ(request.TotalPrice, 2 * 3950 + 1950);
    EXPECT_EQ(request.TotalPrice, cart.TotalPrice.Value());
    EXPECT_EQ(request.TotalVat, 2 * 766 + 378);
    ASSERT_TRUE(request.LoungeOrder);
    ASSERT_EQ(request.LoungeOrder->orderDetails.size(), 2u);
    EXPECT_EQ(request.LoungeOrder->orderDetails[0]->quantity, 2);
    EXPECT_EQ(request.LoungeOrder->visitStartTime, Utc(15, 9));
    EXPECT_EQ(request.LoungeOrder->visitEndTime, Utc(15, 12));
    EXPECT_FALSE(request.ParkingOrder || request.PremiumLaneOrder || request.CarWashOrder);

    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].IsSuccess);
    ASSERT_TRUE(results[0].Order);
    EXPECT_EQ(results[0].Order->OrderId, 501);
    // Completing and forgetting both use the id that the backend gave the created order.
    EXPECT_EQ(fake.completed, std::vector<int>{501});
    EXPECT_EQ(fake.forgotten, std::vector<int>{501});
    // The match is case-sensitive: it finds the one event with a lower-case "lounge" and passes
    // over Lounge_payment_confirmed.
    EXPECT_EQ(EventsNamed("lounge"), 1);
}

TEST_F(PaymentServiceTest, AParkingCartSendsEveryPartAndOneTransactionEach) {
    FillParkingCart();
    const auto results = Pay();
    ASSERT_EQ(fake.created.size(), 1u);
    const CreateOrderRequest& request = fake.created.front();
    EXPECT_TRUE(request.ParkingOrder && request.PremiumLaneOrder && request.CarWashOrder);
    EXPECT_FALSE(request.LoungeOrder);
    EXPECT_EQ(request.TotalPrice, 4500 + 3000 + 1900);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].IsSuccess);

    std::vector<QString> transactions;
    std::vector<std::int64_t> quantities;
    // The events are flattened into two lists in the order they were recorded, so the comparisons
    // below also fix the order parking, lane, wash. std::get throws if a value is stored as
    // another type, so a quantity has to be a 64-bit integer.
    for (const auto& e : sdk.Events()) {
        for (const auto& parameter : e.parameters) {
            if (parameter.key == QStringLiteral("affiliation")) {
                transactions.push_back(std::get<QString>(parameter.value));
            }
            if (parameter.key == QStringLiteral("quantity")) {
                quantities.push_back(std::get<std::int64_t>(parameter.value));
            }
        }
    }
    EXPECT_EQ(transactions, (std::vector<QString>{"parking", "premiumlane", "carwash"}));
    // 10:00 to 09:00 two days later is 1.96 days: one whole day plus one.
    EXPECT_EQ(quantities, (std::vector<std::int64_t>{2, 3, 1}));
}

TEST_F(PaymentServiceTest, EveryFailureEndsInOneFailedResultWithTheRightCode) {
    // Each row breaks one step. logged is text that must occur in some error line, and completions
    // is how often completeOrder is reached: 0 when the chain stops at the token or the creation,
    // 1 when the completion itself is refused.
    struct Case {
        const char* name;
        std::function<void(FakeBackend&)> arrange;
        PaymentErrorCode code;
        const char* logged;
        std::size_t completions;
    };
    const std::vector<Case> cases = {
        {"lounge full",
         [](FakeBackend& f) {
             // The reason is read from the JSON body: this ErrorCode selects LoungeFull, and the
             // message goes to the log together with status 400.
             f.createReply = [] {
                 return rx::Throw<std::shared_ptr<Order>>(HttpResponseException(
                     QStringLiteral("Bad Request"), 400, QUrl(),
                     QStringLiteral(R"({"Message": "No places left", "ErrorCode": "MaximumOrderLimitReached"})")));
             };
         },
         PaymentErrorCode::LoungeFull, "Payment failure Code: 400, Message: No places left", 0},
        {"unreadable body",
         [](FakeBackend& f) {
             // A body that is not JSON yields no error code, so the result falls back to
             // PaymentFailed.
             f.createReply = [] {
                 return rx::Throw<std::shared_ptr<Order>>(
                     HttpResponseException(QStringLiteral("Bad Gateway"), 502, QUrl(), QStringLiteral("<html>")));
             };
         },
         PaymentErrorCode::PaymentFailed, "failed with error", 0},
        {"no connection",
         [](FakeBackend& f) {
             // An error that is no HTTP response ends in the same code, with its own text in the
             // log.
             f.createReply = [] { return rx::Throw<std::shared_ptr<Order>>(std::runtime_error("connection refused")); };
         },
         PaymentErrorCode::PaymentFailed, "connection refused", 0},
        {"refresh refused", [](FakeBackend& f) { f.tokenFails = true; }, PaymentErrorCode::PaymentFailed,
         "refresh refused", 0},
        {"null order", [](FakeBackend& f) { f.createReply = [] { return rx::Return(std::shared_ptr<Order>()); }; },
         PaymentErrorCode::PaymentFailed, "no order", 0},
        {"completion refused",
         [](FakeBackend& f) { f.completeReply = {.statusCode = 500, .statusMessage = "Internal Server Error"}; },
         PaymentErrorCode::PaymentFailed, "response message: Internal Server Error", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeBackend backend;
        c.arrange(backend);
        // Service, cart and log are renewed for each row. Without the Clear the quantities would
        // add up from row to row, and a line left in the log could satisfy a later row's check.
        service = PaymentService(backend.Make(analytics));
        cart.Clear();
        FillLoungeCart();
        log.clear();
        // The analytics record is shared by the rows and keeps growing, so only the events from
        // this index on belong to the current row.
        const std::size_t eventsBefore = sdk.Events().size();

        const auto results = Pay();
        ASSERT_EQ(results.size(), 1u);
        EXPECT_FALSE(results[0].IsSuccess);
        EXPECT_FALSE(results[0].Order);
        EXPECT_EQ(results[0].ErrorCode, c.code);
        // Calling back() on an empty vector is undefined, hence the test before the last line is
        // printed.
        EXPECT_TRUE(Logged(QString::fromUtf8(c.logged))) << (log.empty() ? "" : log.back().toStdString());
        EXPECT_EQ(backend.completed.size(), c.completions);
        // Only a completed call knows its order: its cached entry goes whatever the answer.
        EXPECT_EQ(backend.forgotten.size(), c.completions);
        bool failureReported = false;
        for (std::size_t i = eventsBefore; i < sdk.Events().size(); ++i) {
            failureReported |= sdk.Events()[i].name.contains(QStringLiteral("Lounge_payment_failed"));
        }
        EXPECT_TRUE(failureReported);
    }
}

TEST_F(PaymentServiceTest, APaymentRunsToItsEndWhenNobodyListensAndEachSubscriptionPaysOnce) {
    FillLoungeCart();
    // Set before the subscription, because createOrder looks at it at the moment it is called.
    fake.heldCreate.emplace();
    std::vector<PaymentResult> results;
    {
        rx::Disposable listening =
            service.ProcessOrder(cart, 4101).Subscribe([&](const PaymentResult& r) { results.push_back(r); });
        ASSERT_EQ(fake.created.size(), 1u);
        // Disposing stops the delivery to this listener, not the payment: when the order arrives
        // it is still completed and forgotten, while results stays empty.
        listening.Dispose();  // the screen went away while the order was being created
    }
    auto order = std::make_shared<Order>();
    order->OrderId = 777;
    fake.heldCreate->OnNext(order);
    fake.heldCreate->OnCompleted();
    EXPECT_EQ(fake.completed, std::vector<int>{777});
    EXPECT_EQ(fake.forgotten, std::vector<int>{777});
    EXPECT_TRUE(results.empty());

    // Without the held subject, creation answers at once again. The two subscriptions below then
    // add two orders to the first one, which gives 3.
    fake.heldCreate.reset();
    const rx::Observable<PaymentResult> payment = service.ProcessOrder(cart, 4101);
    payment.Subscribe([](const PaymentResult&) {}).Dispose();
    payment.Subscribe([](const PaymentResult&) {}).Dispose();
    EXPECT_EQ(fake.created.size(), 3u);  // one order per subscription, never more
}

TEST_F(PaymentServiceTest, AnOfferOnlyCartCarriesNoOrderPart) {
    cart.AddProduct(std::shared_ptr<IProductBase>(MakeProduct<OfferProduct>(1, "Coffee offer", 0, 0)), 1);
    // BuildRequest is called directly, with no backend involved. An offer contributes to none of
    // the six parts, so a request can exist with no part set.
    const CreateOrderRequest request = PaymentService::BuildRequest(cart, 4101);
    EXPECT_FALSE(request.LoungeOrder || request.ParkingOrder || request.PremiumLaneOrder || request.CarWashOrder ||
                 request.ClickAndCollectOrder || request.PreOrder);
}

}  // namespace
}  // namespace varnholm
