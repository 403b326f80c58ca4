#pragma once

#include "account/checkout/IPaymentService.h"
#include "account/checkout/PaymentBackend.h"

#include <memory>

namespace varnholm {

/// Pays for the cart on the backend: creates the order, completes it, drops its cached entry and
/// reports the purchase. A payment, once begun, runs to its end even when nobody watches any more,
/// so an order is never left half made because a screen went away. Main thread only.
class PaymentService final : public IPaymentService {
public:
    explicit PaymentService(PaymentBackend backend);

    /// The order request of the cart, paid with the stored card `cardTokenId`.
    static CreateOrderRequest BuildRequest(const ShoppingCart& cart, int cardTokenId);

    /// Builds the request and sends the pre-payment events at once; each subscription pays once.
    rx::Observable<PaymentResult> ProcessOrder(const ShoppingCart& cart, int cardTokenId) override;

private:
    void SendPrePaymentEvents(const CreateOrderRequest& request, Cents cartTotal) const;

    PaymentBackend backend_;
};

}  // namespace varnholm
