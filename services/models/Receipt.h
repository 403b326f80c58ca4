#pragma once

#include <QDateTime>

#include <memory>

namespace varnholm {

class Order;

/// An entry of the receipts list: a receipt of an order, or a time-limited offer.
class IReceipt {
public:
    virtual ~IReceipt() = default;
    virtual QDateTime SortDateTime() const = 0;
    virtual bool IsCurrent() const = 0;
};

/// One receipt of an order; only Order::Receipts makes them.
class Receipt : public IReceipt {
public:
    enum class ReceiptType {
        NONE = 0,
        CLICK_N_COLLECT = 1,
        PARKING = 2,
        PARKING_WITH_ADDON = 3,
        PRE_ORDER = 4,
        LOUNGE = 5,
        VOUCHER = 6
    };

    Receipt(std::shared_ptr<varnholm::Order> order, ReceiptType type, bool isCurrent)
        : Order(std::move(order)), Type(type), isCurrent_(isCurrent) {}

    const std::shared_ptr<varnholm::Order> Order;
    const ReceiptType Type;

    QDateTime SortDateTime() const override;
    bool IsCurrent() const override { return isCurrent_; }

private:
    bool isCurrent_;
};

}  // namespace varnholm
