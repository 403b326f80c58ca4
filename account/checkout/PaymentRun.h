#pragma once

#include "account/checkout/PaymentBackend.h"
#include "account/checkout/PaymentResult.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observer.h"

#include <functional>
#include <memory>

namespace varnholm {

/// The code name of a wash type ("Interior"), as analytics reports it.
QString WashTypeName(CarWashType type);

/// One backend sequence of a payment: create, complete, forget the cached entry, report. It keeps
/// itself alive until it has an outcome; whoever started it may stop listening at any time.
class PaymentRun final : public std::enable_shared_from_this<PaymentRun> {
public:
    using Deliver = std::function<void(const PaymentResult&)>;

    PaymentRun(PaymentBackend backend, std::shared_ptr<const CreateOrderRequest> request);

    /// Starts the sequence; `deliver` gets the one result unless Detach ran first.
    void Start(Deliver deliver);
    /// The caller stops listening; the payment itself goes on.
    void Detach() { deliver_ = nullptr; }

private:
    struct Completion {
        bool successful = false;
        QString statusMessage;
        int orderId = 0;
    };

    void Completed(const Completion& completion);
    void Failed(const rx::Error& error);
    void Finish(const PaymentResult& result);
    void SendSuccessEvents() const;
    void SendFailureEvents(const QString& message) const;

    PaymentBackend backend_;
    std::shared_ptr<const CreateOrderRequest> request_;
    Deliver deliver_;
    std::shared_ptr<Order> order_;
    std::shared_ptr<PaymentRun> keepAlive_;
    rx::Disposable running_;
    bool finished_ = false;
};

}  // namespace varnholm
