#pragma once

#include "platform/json/JsonField.h"
#include "platform/time/DateTime.h"
#include "services/models/IOrderBase.h"
#include "services/models/ProductModels.h"
#include "shell/chrome/ColorName.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace varnholm {

/// A to-go pre-order: a voucher that is activated at the counter and then runs down.
class ToGoOrder : public IStoreOrder {
public:
    enum class ToGoStatus { NONE = 0, VALID = 1, EXPIRED = 2, ACTIVATED = 3, REDEEMED = 4 };

    /// The text key and colour that show a status.
    struct PreOrderStatusTextDetails {
        QString localizationKey;
        varnholm::ColorName colorName = varnholm::ColorName::Undefined;
    };

    static constexpr std::int64_t DefaultActivationDuration = 180;

    QDateTime expirationDateTime = MinDateTime();
    std::optional<QDateTime> activatedDateTime;
    std::vector<std::shared_ptr<varnholm::OrderDetails<ToGoProduct>>> orderDetails;
    std::int64_t activationDuration = DefaultActivationDuration;  // seconds

    /// The status; an activated voucher whose time has run out becomes, and stays, redeemed.
    ToGoStatus Status();
    void SetStatus(ToGoStatus status) { status_ = status; }
    /// The stored status, without the run-out check.
    ToGoStatus StoredStatus() const { return status_; }

    /// Whole seconds left of the activation; 0 unless activated.
    std::int64_t ActivationTimeLeft() const;
    QString ActivationTimeLeftString() const;
    /// Whole seconds to the expiry, negative once passed; 0 unless valid.
    std::int64_t ValidityTimeLeft() const;
    QString ValidityTimeLeftString() const;
    QString RedeemedTimestampString() const;
    const PreOrderStatusTextDetails& StatusTextDetails() const;

    QString TotalPriceString() const override;
    /// Valid or activated; redeemed for an hour after the activation.
    bool IsCurrent() const override;
    std::vector<const IOrderDetails*> OrderDetails() const override { return AsOrderDetails(orderDetails); }

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("status", self.status_);
        v("expirationDateTime", self.expirationDateTime, json::Field::OmitWhenDefault);
        v("activatedDateTime", self.activatedDateTime, json::Field::OmitWhenAbsent);
        v("orderedProducts", self.orderDetails);
        v("activationDuration", self.activationDuration);
    }

private:
    ToGoStatus status_ = ToGoStatus::NONE;
};

}  // namespace varnholm
