#pragma once

#include <functional>
#include <memory>

namespace varnholm {

class PaymentCardControlVM;

/// How the reservation opens the add-on sheet.
struct ShoppingCartOptions {
    /// The sheet opens checkout right after it opens.
    bool ImmediatelyShowShoppingCart = false;
    /// The card checkout starts with.
    std::shared_ptr<PaymentCardControlVM> SelectedPaymentCard;
    /// Runs just before the sheet opens checkout.
    std::function<void()> OnShoppingCartOpened;
};

}  // namespace varnholm
