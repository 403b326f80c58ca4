#pragma once

#include "platform/json/JsonField.h"
#include "platform/time/DateTime.h"
#include "services/models/IOrderBase.h"
#include "services/models/IShoppingCartProduct.h"
#include "services/models/QRCode.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>

namespace varnholm {

/// A parking reservation: a part of an order, a cart item and the source of its receipt lines.
class ParkingOrder : public IOrderBase, public IShoppingCartProduct {
public:
    QDateTime StartTime = MinDateTime();
    QDateTime EndTime = MinDateTime();
    QString ParkingHall;  // the hall's name
    Cents Price = 0;
    QString CampaignId;
    QString LicensePlate;
    bool MarketingPermission = false;
    std::shared_ptr<QRCode> QrCode;

    /// A reservation read from the backend has no icon.
    explicit ParkingOrder(SpriteModel icon = {});

    /// Whole days from start to end, rounded up.
    int DurationInDays() const;
    /// The stored end when there is one, else the start's day plus DurationInDays at the start's time.
    QDateTime ActualEndTime() const;
    const std::optional<QDateTime>& StoredActualEndTime() const { return actualEndTime_; }
    void SetActualEndTime(std::optional<QDateTime> value) { actualEndTime_ = std::move(value); }
    void SetTotalVat(Cents vat) { totalVat_ = vat; }

    QString ParkingPeriodString() const;
    QString ParkingStartTimeString() const;
    QString ParkingEndTimeString() const;
    QString ParkingActualEndTimeString() const;

    // IOrderBase and IShoppingCartProduct.
    QString TotalPriceString() const override;
    /// While now is earlier than the end time.
    bool IsCurrent() const override;
    QString ShoppingHeader() const override;
    std::optional<QString> ShoppingFooter() const override;
    Cents TotalPrice() const override { return Price; }
    Cents TotalPriceNoVat() const override { return Price - totalVat_; }
    Cents TotalVat() const override { return totalVat_; }
    const std::vector<ReceiptDetailRow>& ReceiptDetails() const override;
    SpriteModel IconSprite() const override { return icon_; }
    ShoppingCartType ProductType() const override { return ShoppingCartType::Parking; }

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("startTime", self.StartTime);
        v("endTime", self.EndTime);
        v("actualEndTime", self.actualEndTime_);
        v("parkingHall", self.ParkingHall);
        v("price", self.Price);
        v("campaignId", self.CampaignId);
        v("licensePlate", self.LicensePlate);
        v("marketingPermission", self.MarketingPermission);
        v("qrCode", self.QrCode);
    }

private:
    std::optional<QDateTime> actualEndTime_;
    Cents totalVat_ = 0;
    SpriteModel icon_;
    mutable std::optional<std::vector<ReceiptDetailRow>> receiptDetails_;
};

}  // namespace varnholm
