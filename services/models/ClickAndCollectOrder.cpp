/*
 * Works out the pickup window, total and currency of a click-and-collect order from its stored UTC
 * times and its lines.
 */
#include "services/models/ClickAndCollectOrder.h"

#include "services/models/ModelContext.h"
#include "services/time/AirportTimeZone.h"

namespace varnholm {

QString ClickAndCollectOrder::PickupTimeString() const {
    return ModelContext::Current().Formats().DateTimeIntervalString(
        AirportTimeZone::UTCToVarnholmTime(earliestPickupDateTime),
        AirportTimeZone::UTCToVarnholmTime(latestPickupDateTime));
}

QString ClickAndCollectOrder::TotalPriceString() const {
    Cents total = 0;
    for (const auto& line : orderDetails) {
        // Quantity is widened to 64 bits before multiplying: 3 pieces at 250 cents add 750. The
        // line pointer must not be null.
        total += Cents(line->quantity) * line->price;
    }
    return ModelContext::Current().Formats().GetPriceString(total);
}

bool ClickAndCollectOrder::IsCurrent() const {
    const QDate today = ModelContext::Current().ServerUtcNow().toUTC().date();
    // Whole days are compared: with a latest pickup at 09:00 UTC the order stays current until
    // midnight UTC.
    return today <= earliestPickupDateTime.toUTC().date() || today <= latestPickupDateTime.toUTC().date();
}

std::vector<const IOrderDetails*> ClickAndCollectOrder::OrderDetails() const {
    std::vector<const IOrderDetails*> lines;
    for (const auto& line : orderDetails) {
        // The pointers are borrowed and stay valid only while the order keeps its lines.
        lines.push_back(line.get());
    }
    return lines;
}

}  // namespace varnholm
