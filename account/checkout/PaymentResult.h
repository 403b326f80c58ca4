#pragma once

#include "services/models/CheckoutModels.h"
#include "services/models/Order.h"

#include <memory>

namespace varnholm {

/// How one payment ended: the paid order, or why it was refused.
struct PaymentResult {
    bool IsSuccess = false;
    /// Meaningful only when IsSuccess is false.
    PaymentErrorCode ErrorCode = PaymentErrorCode::PaymentFailed;
    /// The order as the backend created it; set on success.
    std::shared_ptr<varnholm::Order> Order;
};

}  // namespace varnholm
