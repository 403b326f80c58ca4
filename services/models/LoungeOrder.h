#pragma once

#include "platform/json/JsonField.h"
#include "platform/time/DateTime.h"
#include "services/models/IOrderBase.h"
#include "services/models/ProductModels.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <vector>

namespace varnholm {

/// The lounge visit of an order: its time and the products booked for it.
class LoungeOrder : public IStoreOrder {
public:
    QDateTime visitStartTime = MinDateTime();
    QDateTime visitEndTime = MinDateTime();
    std::vector<std::shared_ptr<varnholm::OrderDetails<LoungeProduct>>> orderDetails;

    /// The visit in airport-local time.
    QString VisitTimeString() const;
    QString TotalPriceString() const override;
    /// Until the end of the visit.
    bool IsCurrent() const override;
    std::vector<const IOrderDetails*> OrderDetails() const override { return AsOrderDetails(orderDetails); }

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("visitStartTime", self.visitStartTime);
        v("visitEndTime", self.visitEndTime);
        v("orderedProducts", self.orderDetails);
    }
};

}  // namespace varnholm
