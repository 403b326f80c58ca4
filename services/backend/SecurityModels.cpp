/*
 * Gives a forecast point's timestamp, stored as UTC, in airport local time.
 */
#include "services/backend/SecurityModels.h"

#include "services/time/AirportTimeZone.h"

namespace varnholm {

QDateTime SecurityForecast::MessageTimestampVarnholmTime() const {
    return AirportTimeZone::UTCToVarnholmTime(messageTimestamp);
}

}  // namespace varnholm
