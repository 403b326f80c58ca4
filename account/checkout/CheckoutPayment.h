#pragma once

#include "account/checkout/IPaymentService.h"
#include "platform/rx/Disposable.h"
#include "services/models/ShoppingCartType.h"

#include <chrono>
#include <functional>
#include <memory>

namespace varnholm {

class Clock;
class Order;
class ShoppingCart;

/// Which receipt a paid cart opens; None when the order lacks the part that receipt shows.
enum class CheckoutReceipt { None, Parking, Store };

/// The receipt for a paid cart of `type`.
CheckoutReceipt ReceiptFor(ShoppingCartType type, const Order* order);

/// The pay step of checkout: one tap makes at most one order. From the tap until the failure
/// overlay is hidden again, or for good once the popup has begun to close, every command of the
/// popup is locked. A success empties the cart and hands the order on after the overlay's 3 s.
class CheckoutPayment {
public:
    static constexpr std::chrono::seconds OverlayTime{3};

    enum class Overlay { Hidden, Progress, Success, Failure };

    struct Hooks {
        /// Shows the overlay; the code is meaningful for Failure.
        std::function<void(Overlay, PaymentErrorCode)> overlay;
        /// After a success's 3 s, with the cart already emptied: open the receipt and close.
        std::function<void(const PaymentResult&, ShoppingCartType)> paid;
    };

    CheckoutPayment(Clock& clock, std::shared_ptr<IPaymentService> service, std::shared_ptr<ShoppingCart> cart,
                    Hooks hooks);

    /// Pays with the stored card; false, with nothing done, while locked.
    bool Pay(int cardTokenId);
    /// True while a payment is on show or the popup is closing: commands must do nothing.
    bool IsLocked() const { return busy_ || closing_; }
    /// The popup has begun to close: nothing runs any more.
    void BeginClosing() { closing_ = true; }

private:
    void Arrived(const PaymentResult& result, ShoppingCartType type);

    Clock& clock_;
    std::shared_ptr<IPaymentService> service_;
    std::shared_ptr<ShoppingCart> cart_;
    Hooks hooks_;
    bool busy_ = false;
    bool closing_ = false;
    rx::SerialDisposable payment_;
    rx::SerialDisposable timer_;
};

}  // namespace varnholm
