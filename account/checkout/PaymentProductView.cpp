/*
 * Shows one cart item as a quantity and a name in the checkout list, choosing both by the item's
 * concrete type.
 */
#include "account/checkout/PaymentProductView.h"

#include "account/cart/ShoppingCartShopProduct.h"
#include "services/models/ParkingOrder.h"
#include "services/models/PremiumLaneOrder.h"

namespace varnholm {

// A null item, or one of another type, matches no branch and leaves the texts as they were;
// Dispose empties them.
void PaymentProductView::Init(const IShoppingCartProduct* item) {
    if (const auto* line = dynamic_cast<const ShoppingCartShopProduct*>(item)) {
        _quantityText->SetText(QString::number(line->Quantity));
        _nameText->SetText(line->Product ? line->Product->ProductName() : QString());
    } else if (const auto* parking = dynamic_cast<const ParkingOrder*>(item)) {
        _quantityText->SetText(QStringLiteral("1"));
        _nameText->SetText(QStringLiteral("Parking area ") + parking->ParkingHall);
    } else if (const auto* lane = dynamic_cast<const PremiumLaneOrder*>(item)) {
        // The quantity here is the number of passengers, though the cart counts the order as one
        // unit.
        _quantityText->SetText(QString::number(lane->PremiumLanePassengers.size()));
        _nameText->SetText(QStringLiteral("Premium lane security"));
    }
}

void PaymentProductView::Dispose() {
    _quantityText->SetText(QString());
    _nameText->SetText(QString());
}

}  // namespace varnholm
