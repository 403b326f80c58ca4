/*
 * Holds one car-wash booking and presents it both as an order and as a shopping-cart product. The
 * booking details are public members, while the amounts are private and enter through the two
 * setters or the JSON field list. The price and receipt methods then derive what the cart shows
 * from that state.
 */
#pragma once

#include "platform/json/JsonField.h"
#include "platform/time/DateTime.h"
#include "services/backend/ParkingModels.h"
#include "services/models/IOrderBase.h"
#include "services/models/IShoppingCartProduct.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace varnholm {

namespace CarWashTypeExtensions {

/// The localised name of a wash type; empty text, with an error line, for a value out of range.
QString ToTranslatedString(CarWashType type);

}  // namespace CarWashTypeExtensions

/// The car-wash add-on of a parking reservation.
class CarWashOrder : public IOrderBase, public IShoppingCartProduct {
public:
    static constexpr const char* IconPath = "Images/Icons/shopping_cart_icon_car_wash";

    QDateTime PickupDate = MinDateTime();
    CarWashType WashType = CarWashType::Interior;
    QString Model;
    QString LicensePlate;

    CarWashOrder() = default;

    void SetTotalPrice(Cents total) { totalPrice_ = total; }
    // The VAT is a share of the total, not an amount on top of it.
    void SetTotalVat(Cents vat) { totalVat_ = vat; }

    QString TotalPriceString() const override;
    /// While now is earlier than the pickup date.
    bool IsCurrent() const override;
    QString ShoppingHeader() const override;
    std::optional<QString> ShoppingFooter() const override { return std::nullopt; }
    Cents TotalPrice() const override { return totalPrice_; }
    // With a total of 2000 and a VAT of 320 this gives 1680 cents.
    Cents TotalPriceNoVat() const override { return totalPrice_ - totalVat_; }
    Cents TotalVat() const override { return totalVat_; }
    const std::vector<ReceiptDetailRow>& ReceiptDetails() const override;
    SpriteModel IconSprite() const override { return SpriteModel::FromPath(QString::fromLatin1(IconPath)); }
    ShoppingCartType ProductType() const override { return ShoppingCartType::Parking; }

    // totalVat_ is not listed, so it stays 0 on an order filled through this list until
    // SetTotalVat is called.
    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("pickupDate", self.PickupDate);
        v("washType", self.WashType);
        v("model", self.Model);
        v("licensePlate", self.LicensePlate);
        v("price", self.totalPrice_);
        // Passes a callable instead of a member, because the footer has no storage that a reader
        // could fill.
        v.Computed("ShoppingFooter", [&] { return self.ShoppingFooter(); });
    }

private:
    Cents totalPrice_ = 0;
    Cents totalVat_ = 0;
    // Mutable because the const ReceiptDetails fills it on first use.
    mutable std::optional<std::vector<ReceiptDetailRow>> receiptDetails_;
};

}  // namespace varnholm
