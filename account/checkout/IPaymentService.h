#pragma once

#include "account/checkout/PaymentResult.h"
#include "platform/rx/Observable.h"

namespace varnholm {

class ShoppingCart;

/// Turns the cart into a paid order.
class IPaymentService {
public:
    virtual ~IPaymentService() = default;

    /// Each subscription pays once and emits exactly one result.
    virtual rx::Observable<PaymentResult> ProcessOrder(const ShoppingCart& cart, int cardTokenId) = 0;
};

}  // namespace varnholm
