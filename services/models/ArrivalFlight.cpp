/*
 * Builds arrivals from a flight part and an arrival part, moves their saved times to UTC and
 * writes them as JSON under their own type.
 */
#include "services/models/ArrivalFlight.h"

#include "platform/json/JsonCodec.h"
#include "services/time/AirportTimeZone.h"

namespace varnholm {

ArrivalFlight::ArrivalFlight(const FlightBase& flight, const IArrivalFlight& arrival, bool isLocal)
    : Flight(flight, isLocal), IArrivalFlight(arrival) {}

// Nothing records that the move took place, so call it only while the times are still
// airport-local.
ArrivalFlight& ArrivalFlight::MigrateOldCachedFlightToUtcTime() {
    MigrateBaseTimes();
    ApproachTime = AirportTimeZone::VarnholmTimeToUTC(ApproachTime);
    if (FirstBagOnBelt) {
        FirstBagOnBelt = AirportTimeZone::VarnholmTimeToUTC(*FirstBagOnBelt);
    }
    if (LastBagOnBelt) {
        LastBagOnBelt = AirportTimeZone::VarnholmTimeToUTC(*LastBagOnBelt);
    }
    return *this;
}

void ArrivalFlight::WriteJson(json::Node node, const json::WriteOptions& options) const {
    json::Codec<ArrivalFlight>::Write(node, *this, options);
}

}  // namespace varnholm
