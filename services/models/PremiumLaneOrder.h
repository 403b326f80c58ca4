#pragma once

#include "platform/json/JsonField.h"
#include "platform/time/DateTime.h"
#include "services/models/IOrderBase.h"
#include "services/models/IShoppingCartProduct.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace varnholm {

class Order;

struct PremiumLanePassenger {
    bool IsPrimary = false;
    QString FirstNames;
    QString LastName;
    QString Email;

    PremiumLanePassenger() = default;
    PremiumLanePassenger(bool primary, QString first, QString last, QString email)
        : IsPrimary(primary), FirstNames(std::move(first)), LastName(std::move(last)), Email(std::move(email)) {}

    QString NameString() const { return QStringLiteral("%1 %2").arg(FirstNames, LastName); }
    bool IsValid() const { return !FirstNames.isEmpty() && !LastName.isEmpty(); }

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("isPrimary", self.IsPrimary);
        v("firstNames", self.FirstNames);
        v("lastName", self.LastName);
        v("email", self.Email);
    }
};

/// The premium security-lane add-on for a list of passengers.
class PremiumLaneOrder : public IOrderBase, public IShoppingCartProduct {
public:
    static constexpr const char* IconPath = "Images/Icons/shopping_cart_icon_premium_lane";

    /// The order it belongs to, set by the voucher screen; weak, as the order owns its parts.
    std::weak_ptr<varnholm::Order> ParentOrder;
    QDateTime ValidFrom = MinDateTime();
    QDateTime ValidTo = MinDateTime();
    std::vector<PremiumLanePassenger> PremiumLanePassengers;

    /// An order read from the backend has no per-passenger prices: its total is the reply's.
    explicit PremiumLaneOrder(Cents priceCentsPerPassenger = 0, Cents vatPerPassenger = 0);

    Cents PricePerPassenger() const { return pricePerPassenger_; }
    /// Stores a total that replaces the per-passenger sum.
    void SetTotalPrice(Cents total) { storedTotal_ = total; }

    /// "dd.MM." of ValidFrom as held (UTC).
    QString ValidityPeriodStartDateString() const;
    /// "dd.MM.yyyy from HH:mm" of ValidFrom as held (UTC).
    QString ValidityPeriodStartString() const;

    QString TotalPriceString() const override;
    /// Until the end of the day (UTC) of ValidTo.
    bool IsCurrent() const override;
    QString ShoppingHeader() const override { return QStringLiteral("Premium lane"); }
    std::optional<QString> ShoppingFooter() const override { return std::nullopt; }
    /// The stored total when one was set, else price per passenger times passengers.
    Cents TotalPrice() const override;
    Cents TotalPriceNoVat() const override { return TotalPrice() - TotalVat(); }
    Cents TotalVat() const override { return vatPerPassenger_ * Cents(PremiumLanePassengers.size()); }
    const std::vector<ReceiptDetailRow>& ReceiptDetails() const override;
    SpriteModel IconSprite() const override { return SpriteModel::FromPath(QString::fromLatin1(IconPath)); }
    ShoppingCartType ProductType() const override { return ShoppingCartType::Parking; }

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("validFrom", self.ValidFrom);
        v("validTo", self.ValidTo);
        v("premiumLaneOrderNames", self.PremiumLanePassengers);
        v.Property(
            "TotalPrice", [&] { return self.TotalPrice(); }, [&](auto total) { self.SetTotalPrice(total); });
        v.Computed("TotalVat", [&] { return self.TotalVat(); });
        v.Computed("ShoppingFooter", [&] { return self.ShoppingFooter(); });
    }

private:
    Cents pricePerPassenger_;
    Cents vatPerPassenger_;
    std::optional<Cents> storedTotal_;
    mutable std::optional<std::vector<ReceiptDetailRow>> receiptDetails_;
};

}  // namespace varnholm
