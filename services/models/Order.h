#pragma once

#include "platform/json/JsonField.h"
#include "platform/time/DateTime.h"
#include "services/models/CarWashOrder.h"
#include "services/models/Cents.h"
#include "services/models/ClickAndCollectOrder.h"
#include "services/models/LoungeOrder.h"
#include "services/models/ParkingOrder.h"
#include "services/models/PremiumLaneOrder.h"
#include "services/models/Receipt.h"
#include "services/models/ToGoOrder.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <vector>

namespace varnholm {

/// The backend's record of one purchase: the head and at most one part of each kind. Orders live
/// in shared pointers (their receipts hold them).
class Order : public std::enable_shared_from_this<Order> {
public:
    enum class StatusCode {
        UNKNOWN = 0,
        CREATED = 1,
        PROCESSING_PAYMENT = 2,
        PAYMENT_FAILED = 3,
        PAYMENT_COMPLETED = 4,
        PICKED_UP = 5,
        CANCELLED = 6,
        REFUNDED = 7,
        VOUCHER = 14,
        VOUCHER_COMPLETED = 15,
        VOUCHER_FAILED = 16,
        INVALID = 99,
        REFUND_FAILED = 98,
    };

    int OrderId = 0;
    QString OrderReference;
    int PaymentTokenId = 0;
    QString Username;
    QString FirstNames;
    QString LastName;
    StatusCode OrderStatus = StatusCode::UNKNOWN;
    QDateTime DateCreated = MinDateTime();
    QDateTime ValidUntil = MinDateTime();
    QDateTime SortDateTime = MinDateTime();
    Cents TotalPrice = 0;
    Cents TotalVat = 0;
    std::shared_ptr<varnholm::ClickAndCollectOrder> ClickAndCollectOrder;
    std::shared_ptr<varnholm::ParkingOrder> ParkingOrder;
    std::shared_ptr<varnholm::PremiumLaneOrder> PremiumLaneOrder;
    std::shared_ptr<ToGoOrder> PreOrder;
    std::shared_ptr<varnholm::LoungeOrder> LoungeOrder;
    std::shared_ptr<varnholm::CarWashOrder> CarWashOrder;

    /// The receipts of the parts. Which are current is fixed on the first call; a receipt keeps
    /// its identity for as long as anybody holds it.
    std::vector<std::shared_ptr<Receipt>> Receipts() const;

    QString OrderReferenceString() const { return QLatin1Char('#') + OrderReference; }
    QString TotalPriceString() const;
    QString TotalVatString() const;
    QString PriceWithoutVatString() const;
    /// A voucher whose validity date is today or later, by the airport's date.
    bool VoucherValid() const;

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("OrderId", self.OrderId);
        v("OrderReference", self.OrderReference);
        v("PaymentTokenId", self.PaymentTokenId);
        v("Username", self.Username);
        v("FirstNames", self.FirstNames);
        v("LastName", self.LastName);
        v("OrderStatus", self.OrderStatus);
        v("DateCreated", self.DateCreated);
        v("ValidUntil", self.ValidUntil);
        v("SortDateTime", self.SortDateTime);
        v("TotalPrice", self.TotalPrice);
        v("TotalVat", self.TotalVat);
        v("ClickAndCollectOrder", self.ClickAndCollectOrder);
        v("ParkingOrder", self.ParkingOrder);
        v("PremiumLaneOrder", self.PremiumLaneOrder);
        v("PreOrder", self.PreOrder);
        v("LoungeOrder", self.LoungeOrder);
        v("CarWashOrder", self.CarWashOrder);
    }

private:
    struct ReceiptSlot {
        Receipt::ReceiptType type;
        bool isCurrent;
        std::weak_ptr<Receipt> made;
    };
    mutable std::optional<std::vector<ReceiptSlot>> receipts_;
};

}  // namespace varnholm
