/*
 * Answers for the lounge part of an order from its UTC visit times and product lines, using the
 * clock and formats of the current ModelContext. Nothing is kept between calls.
 */
#include "services/models/LoungeOrder.h"

#include "services/models/ModelContext.h"
#include "services/time/AirportTimeZone.h"

namespace varnholm {

QString LoungeOrder::VisitTimeString() const {
    return ModelContext::Current().Formats().DateTimeIntervalString(AirportTimeZone::UTCToVarnholmTime(visitStartTime),
                                                                    AirportTimeZone::UTCToVarnholmTime(visitEndTime));
}

QString LoungeOrder::TotalPriceString() const {
    return ModelContext::Current().Formats().GetPriceString(SumOfLines(orderDetails));
}

// The end itself still counts: a visit ending at 18:00:00 is current at exactly 18:00:00.
bool LoungeOrder::IsCurrent() const {
    return ModelContext::Current().ServerUtcNow() <= visitEndTime;
}

}  // namespace varnholm
