/*
 * Carries one payment through the backend: an access token, the created order, a second token, the
 * completion, then one result. Start wires these steps into a stream whose value goes to Completed
 * and whose error, or end without a value, goes to Failed. Both return at once when finished_ is
 * set; otherwise they send analytics and go through Finish, which sets that flag, releases
 * keepAlive_ and calls the listener. Detach empties the listener and leaves the stream running, so
 * the analytics still go out when nobody waits for the result.
 */
#include "account/checkout/PaymentRun.h"

#include "platform/json/Json.h"
#include "platform/rx/FlatMap.h"
#include "platform/rx/Map.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/http/HttpResponseException.h"
#include "services/session/ErrorText.h"
#include "shell/util/Debug.h"

#include <QUuid>

#include <stdexcept>

namespace varnholm {

namespace {

const QString kCurrency = QStringLiteral("EUR");
constexpr qint64 kDayMs = qint64(24) * 3600 * 1000;

// 304 counts as success beside the 2xx range, so 204 and 304 pass while 302 and 404 do not.
bool IsSuccessStatus(int status) {
    return (status >= 200 && status <= 299) || status == 304;
}

/// The backend's failure body of an HTTP error, when the error is one and its body reads.
std::optional<PaymentFailure> FailureBodyOf(const rx::Error& error, int& statusCode) {
    // An exception pointer shows its type only when thrown again, hence the local rethrow; other
    // kinds of error end in the catch-all as no body.
    try {
        std::rethrow_exception(error);
    } catch (const HttpResponseException& e) {
        statusCode = e.StatusCode;
        if (!e.ResponseBody || e.ResponseBody->trimmed().isEmpty()) {
            return std::nullopt;
        }
        return json::TryFromJson<PaymentFailure>(e.ResponseBody->toUtf8());
    } catch (...) {
        return std::nullopt;
    }
}

// Draws a new random id per call, so a cart with parking and a car wash reports two transactions.
// Item copies that id to tie its line to its transaction.
AnalyticsTransactionEvent Transaction(const QString& affiliation, Cents price, Cents tax) {
    return {QUuid::createUuid().toString(QUuid::WithoutBraces), affiliation, int(price), int(tax), kCurrency};
}

AnalyticsTransactionItem Item(const AnalyticsTransactionEvent& transaction, QString name, Cents price, int quantity,
                              QString code) {
    return {transaction.TransactionId, std::move(name), int(price), quantity, std::move(code), kCurrency};
}

}  // namespace

// Searches the enum's JSON name table; a value without an entry comes out as its number, so an
// unlisted 9 gives "9".
QString WashTypeName(CarWashType type) {
    for (const auto& entry : json::EnumNames<CarWashType>::entries) {
        if (entry.value == type) {
            return QString::fromUtf8(entry.name.data(), qsizetype(entry.name.size()));
        }
    }
    return QString::number(int(type));
}

namespace {

bool HasPassengers(const std::shared_ptr<PremiumLaneOrder>& order) {
    return order && !order->PremiumLanePassengers.empty();
}

}  // namespace

PaymentRun::PaymentRun(PaymentBackend backend, std::shared_ptr<const CreateOrderRequest> request)
    : backend_(std::move(backend)), request_(std::move(request)) {}

void PaymentRun::Start(Deliver deliver) {
    // Held for the whole call: a backend that answers inside Subscribe finishes before it returns.
    const std::shared_ptr<PaymentRun> self = shared_from_this();
    // Both are set before Subscribe, since an answer arriving inside it already runs Finish, which
    // reads them. The stream's lambdas hold a bare this, so keepAlive_ is what holds the run while
    // a reply is pending.
    deliver_ = std::move(deliver);
    keepAlive_ = self;
    const PaymentBackend backend = backend_;
    const std::shared_ptr<const CreateOrderRequest> request = request_;
    running_ =
        (backend.accessToken() |
         rx::FlatMap([backend, request](const QString& token) { return backend.createOrder(token, *request); }) |
         rx::FlatMap([this, backend](const std::shared_ptr<Order>& order) {
             // Stops a null order here, before its OrderId is read and a completion is asked for.
             if (!order) {
                 throw std::runtime_error("the backend returned no order");
             }
             order_ = order;
             const int orderId = order->OrderId;
             return backend.accessToken() | rx::FlatMap([backend, orderId](const QString& token) {
                        return backend.completeOrder(token, orderId);
                    }) |
                    rx::Map([orderId](const net::HttpResponse& reply) {
                        // A reply with a refusing status is passed on as a value, not an error:
                        // 402 gives successful false, and Completed reports the reply's own
                        // message.
                        return Completion{IsSuccessStatus(reply.statusCode), reply.statusMessage, orderId};
                    });
         }))
            .Subscribe([this](const Completion& completion) { Completed(completion); },
                       [this](rx::Error error) { Failed(error); },
                       [this] {
                           // After a normal outcome finished_ is already true and the end of the
                           // stream means nothing more; without one it counts as a failure.
                           if (!finished_) {
                               Failed(std::make_exception_ptr(std::runtime_error("the backend answered nothing")));
                           }
                       });
}

void PaymentRun::Completed(const Completion& completion) {
    if (finished_) {
        return;
    }
    // Runs for a refused completion as well as a paid one, before the result is delivered; the
    // hook may be unset.
    if (backend_.forgetOrder) {
        backend_.forgetOrder(completion.orderId);
    }
    if (completion.successful) {
        SendSuccessEvents();
        Finish({.IsSuccess = true, .ErrorCode = PaymentErrorCode::PaymentFailed, .Order = order_});
        return;
    }
    Debug::LogErrorFormat(QStringLiteral("PaymentService: Payment/reservation failed with response message: {0}"),
                          {completion.statusMessage});
    SendFailureEvents(completion.statusMessage);
    Finish({.IsSuccess = false, .ErrorCode = PaymentErrorCode::PaymentFailed, .Order = nullptr});
}

void PaymentRun::Failed(const rx::Error& error) {
    if (finished_) {
        return;
    }
    const QString message = ErrorText(error);
    Debug::LogErrorFormat(QStringLiteral("PaymentService: Payment/reservation failed with error: {0}"), {message});
    SendFailureEvents(message);
    int statusCode = 0;
    // Starts as a refusal with PaymentFailed, which stands unless a readable failure body brings a
    // more exact code.
    PaymentResult result;
    if (const std::optional<PaymentFailure> failure = FailureBodyOf(error, statusCode)) {
        Debug::LogErrorFormat(QStringLiteral("Payment failure Code: {0}, Message: {1}"),
                              {QString::number(statusCode), failure->Message});
        result.ErrorCode = failure->ErrorCode;
    }
    Finish(result);
}

// Sets finished_ first, so a signal that comes in while the listener runs is ignored by Completed
// and Failed.
void PaymentRun::Finish(const PaymentResult& result) {
    finished_ = true;
    // Let go of ourselves only when this call ends, and hand the result to a copy of the listener.
    const std::shared_ptr<PaymentRun> self = std::move(keepAlive_);
    const Deliver deliver = std::move(deliver_);
    // A moved-from function has an unspecified state, so it is emptied explicitly.
    deliver_ = nullptr;
    if (deliver) {
        deliver(result);
    }
}

void PaymentRun::SendSuccessEvents() const {
    AnalyticsManager* analytics = backend_.analytics.get();
    if (!analytics) {
        return;
    }
    const CreateOrderRequest& request = *request_;
    if (const auto& parking = request.ParkingOrder) {
        const auto transaction = Transaction(QStringLiteral("parking"), request.TotalPrice, request.TotalVat);
        // Whole 24-hour spans plus one: 10 hours give 0 + 1 = 1 day, 47 hours give 1 + 1 = 2, and
        // exactly 24 hours also give 2.
        const int days = int(parking->StartTime.msecsTo(parking->EndTime) / kDayMs) + 1;
        const std::vector items{Item(transaction, parking->ParkingHall, parking->Price, days, parking->ParkingHall)};
        analytics->ParkingOrderSuccessful(transaction, parking->ParkingHall, parking->StartTime, parking->EndTime,
                                          &items);
    }
    if (const auto& lounge = request.LoungeOrder) {
        const auto transaction = Transaction(QStringLiteral("lounge"), request.TotalPrice, request.TotalVat);
        std::vector<AnalyticsTransactionItem> items;
        for (const auto& detail : lounge->orderDetails) {
            // Details that are null or have no product are left out; the event goes out even if no
            // item remains.
            if (detail && detail->product) {
                const LoungeProduct& product = *detail->product;
                items.push_back(Item(transaction, product.FullName(), product.ProductPrice(), detail->quantity,
                                     QString::number(product.ProductId())));
            }
        }
        analytics->LoungeOrderSuccesful(transaction, &items);
    }
    if (HasPassengers(request.PremiumLaneOrder)) {
        const PremiumLaneOrder& lane = *request.PremiumLaneOrder;
        const auto transaction = Transaction(QStringLiteral("premiumlane"), lane.TotalPrice(), lane.TotalVat());
        const std::vector items{Item(transaction, QStringLiteral("Premium lane add-on"), lane.PricePerPassenger(),
                                     int(lane.PremiumLanePassengers.size()),
                                     QStringLiteral("PremiumLaneAddonOrderCode"))};
        analytics->PremiumLaneOrderSuccessful(transaction, &items);
    }
    if (const auto& wash = request.CarWashOrder) {
        const auto transaction = Transaction(QStringLiteral("carwash"), wash->TotalPrice(), wash->TotalVat());
        const QString name = QStringLiteral("Car wash / ") + WashTypeName(wash->WashType);
        const std::vector items{Item(transaction, name, wash->TotalPrice(), 1, name)};
        analytics->CarWashOrderSuccessful(transaction, &items);
    }
}

// Uses the same conditions as SendSuccessEvents, so a part that would have reported a purchase
// reports its failure, with the amount and message but no items.
void PaymentRun::SendFailureEvents(const QString& message) const {
    AnalyticsManager* analytics = backend_.analytics.get();
    if (!analytics) {
        return;
    }
    const CreateOrderRequest& request = *request_;
    if (request.ParkingOrder) {
        analytics->ParkingPaymentFailed(int(request.TotalPrice), message);
    }
    if (request.LoungeOrder) {
        analytics->LoungePaymentFailed(int(request.TotalPrice), message);
    }
    if (HasPassengers(request.PremiumLaneOrder)) {
        analytics->PremiumLaneOrderFailed(int(request.PremiumLaneOrder->TotalPrice()), message);
    }
    if (request.CarWashOrder) {
        analytics->CarWashOrderFailed(int(request.CarWashOrder->TotalPrice()), message);
    }
}

}  // namespace varnholm
