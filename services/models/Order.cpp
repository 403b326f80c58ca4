/*
 * Turns an order's parts into receipts, formats its prices and decides whether its voucher is
 * valid. Receipts works in two stages: the first call fixes each receipt's type and currency in
 * slots, and each call then hands out the receipt objects for those slots. Prices and voucher
 * validity are worked out anew on each call.
 */
#include "services/models/Order.h"

#include "services/models/ModelContext.h"
#include "services/time/AirportTimeZone.h"

namespace varnholm {

QDateTime Receipt::SortDateTime() const {
    return Order ? Order->SortDateTime : MinDateTime();
}

std::vector<std::shared_ptr<Receipt>> Order::Receipts() const {
    using Type = Receipt::ReceiptType;
    if (!receipts_) {
        // The list must exist before the lambda below appends to it; an order without parts keeps
        // an empty list, so it is not built again.
        receipts_.emplace();
        const auto add = [this](Type type, bool isCurrent) { receipts_->push_back({type, isCurrent, {}}); };
        if (ClickAndCollectOrder) {
            add(Type::CLICK_N_COLLECT, ClickAndCollectOrder->IsCurrent());
        }
        if (PreOrder) {
            add(Type::PRE_ORDER, PreOrder->IsCurrent());
        }
        if (LoungeOrder) {
            add(Type::LOUNGE, LoungeOrder->IsCurrent());
        }
        // A parking part that comes with an add-on shows only inside the add-on's receipt.
        if (PremiumLaneOrder) {
            // With a premium lane, parking and status VOUCHER, the result is one VOUCHER receipt
            // and none for the parking. A car wash beside a premium lane gets no receipt of its
            // own either.
            const bool voucher = OrderStatus == StatusCode::VOUCHER || OrderStatus == StatusCode::VOUCHER_COMPLETED;
            add(voucher ? Type::VOUCHER : Type::PARKING_WITH_ADDON, PremiumLaneOrder->IsCurrent());
        } else if (CarWashOrder) {
            add(Type::PARKING_WITH_ADDON, CarWashOrder->IsCurrent());
        } else if (ParkingOrder) {
            add(Type::PARKING, ParkingOrder->IsCurrent());
        }
    }
    // Null when no shared pointer owns the order, so it must be held in one before its receipts
    // are requested.
    const std::shared_ptr<const Order> self = weak_from_this().lock();
    std::vector<std::shared_ptr<Receipt>> result;
    for (ReceiptSlot& slot : *receipts_) {
        // The slot holds only a weak pointer, since a receipt holds its order and a strong one
        // would keep both alive forever. Once a receipt is released, the next call makes a new one
        // with the same type and currency.
        std::shared_ptr<Receipt> receipt = slot.made.lock();
        if (!receipt) {
            receipt = std::make_shared<Receipt>(std::const_pointer_cast<Order>(self), slot.type, slot.isCurrent);
            slot.made = receipt;
        }
        result.push_back(std::move(receipt));
    }
    return result;
}

QString Order::TotalPriceString() const {
    return ModelContext::Current().Formats().GetPriceString(TotalPrice);
}
QString Order::TotalVatString() const {
    return ModelContext::Current().Formats().GetPriceString(TotalVat);
}
QString Order::PriceWithoutVatString() const {
    return ModelContext::Current().Formats().GetPriceString(TotalPrice - TotalVat);
}

bool Order::VoucherValid() const {
    // The airport's date can be ahead of UTC: with a two-hour offset, 22:30 UTC already falls on
    // the next day.
    const QDate today = AirportTimeZone::UTCToVarnholmTime(ModelContext::Current().ServerUtcNow()).date();
    return OrderStatus == StatusCode::VOUCHER && ValidUntil.date() >= today;
}

}  // namespace varnholm
