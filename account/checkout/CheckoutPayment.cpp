/*
 * Runs one payment from tap to receipt. Pay locks the popup and subscribes to the service, Arrived
 * shows the outcome, and a timer then either unlocks after a failure or empties the cart and calls
 * the paid hook. The two disposables hold the running payment and timer.
 */
#include "account/checkout/CheckoutPayment.h"

#include "account/cart/ShoppingCart.h"
#include "platform/rx/Timer.h"
#include "platform/time/Clock.h"
#include "services/models/Order.h"

namespace varnholm {

CheckoutReceipt ReceiptFor(ShoppingCartType type, const Order* order) {
    if (!order) {
        return CheckoutReceipt::None;
    }
    if (type == ShoppingCartType::Parking && order->ParkingOrder) {
        return CheckoutReceipt::Parking;
    }
    // A lounge order without receipts gives None, as the store receipt has nothing to show.
    if (type == ShoppingCartType::Lounge && order->LoungeOrder && !order->Receipts().empty()) {
        return CheckoutReceipt::Store;
    }
    return CheckoutReceipt::None;
}

CheckoutPayment::CheckoutPayment(Clock& clock, std::shared_ptr<IPaymentService> service,
                                 std::shared_ptr<ShoppingCart> cart, Hooks hooks)
    : clock_(clock), service_(std::move(service)), cart_(std::move(cart)), hooks_(std::move(hooks)) {}

bool CheckoutPayment::Pay(int cardTokenId) {
    if (IsLocked() || !cart_ || cart_->IsEmpty()) {
        return false;
    }
    // Locked before the service is subscribed to, so a second tap or an immediate result finds the
    // state already set.
    busy_ = true;
    // The kind is read now: the cart is emptied before the receipt is chosen.
    const ShoppingCartType type = cart_->Type();
    if (hooks_.overlay) {
        hooks_.overlay(Overlay::Progress, PaymentErrorCode::PaymentFailed);
    }
    payment_.Set(service_->ProcessOrder(*cart_, cardTokenId).Subscribe([this, type](const PaymentResult& result) {
        Arrived(result, type);
    }));
    return true;
}

void CheckoutPayment::Arrived(const PaymentResult& result, ShoppingCartType type) {
    if (hooks_.overlay) {
        hooks_.overlay(result.IsSuccess ? Overlay::Success : Overlay::Failure, result.ErrorCode);
    }
    // The result is captured by copy because the reference ends with this call, well before the
    // timer fires.
    timer_.Set(rx::Timer(clock_, OverlayTime).Subscribe([this, result, type](std::int64_t) {
        if (!result.IsSuccess) {
            // Unlocked before the overlay hook runs, so the hook already sees commands allowed.
            busy_ = false;
            if (hooks_.overlay) {
                hooks_.overlay(Overlay::Hidden, result.ErrorCode);
            }
            return;
        }
        // busy_ stays true as well, so a success never unlocks the popup.
        closing_ = true;
        const std::shared_ptr<ShoppingCart> cart = cart_;
        const auto paid = hooks_.paid;
        cart->Clear();
        // The hook closes the popup, which may end this object: nothing of it is used after.
        if (paid) {
            paid(result, type);
        }
    }));
}

}  // namespace varnholm
