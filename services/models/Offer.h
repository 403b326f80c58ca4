/*
 * Holds an offer as plain data, with one Fields template that pairs each member with its JSON key.
 * Self can be const or not, so the same list can serve reading and writing. The products are owned
 * through shared pointers, and OrderDetails gives a view of them under their common interface.
 */
#pragma once

#include "platform/json/JsonField.h"
#include "services/models/ProductModels.h"
#include "shell/chrome/ColorName.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace varnholm {

/// A time-limited offer with its products.
struct Offer {
    QString ID;
    QString Title;
    QString NotificationTitle;
    QString NotificationText;
    // The type is qualified because the OrderDetails method below hides the class template's name
    // inside this struct.
    std::vector<std::shared_ptr<varnholm::OrderDetails<OfferProduct>>> orderDetails;
    // Absent is kept apart from zero here, whereas the display time simply starts at 0.
    std::optional<int> ExpiryTimeSeconds;
    int DisplayTimeSeconds = 0;
    QString ServiceId;
    QString ServiceImageUrl;
    QString VoucherDiscountText;

    /// A coupon's status text key and colour.
    struct CouponStatusTextDetails {
        CouponStatusTextDetails(QString key, ColorName colour) : localizationKey(std::move(key)), colorName(colour) {}
        QString localizationKey;
        varnholm::ColorName colorName;
    };

    // The raw pointers own nothing and must not be used once the products are released.
    std::vector<const IOrderDetails*> OrderDetails() const { return AsOrderDetails(orderDetails); }

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("id", self.ID);
        v("title", self.Title);
        v("notificationTitle", self.NotificationTitle);
        v("notificationText", self.NotificationText);
        // Stored under "products", not the member's name; the two times below likewise drop
        // "Seconds" from their keys.
        v("products", self.orderDetails);
        v("expiryTime", self.ExpiryTimeSeconds);
        v("displayTime", self.DisplayTimeSeconds);
        v("serviceId", self.ServiceId);
        v("serviceImageUrl", self.ServiceImageUrl);
        v("voucherDiscountText", self.VoucherDiscountText);
    }
};

}  // namespace varnholm
