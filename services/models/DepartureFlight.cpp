/*
 * Builds departures from their two parts, gives the boarding time in airport-local time, and
 * handles migration and JSON writing.
 */
#include "services/models/DepartureFlight.h"

#include "platform/json/JsonCodec.h"
#include "services/time/AirportTimeZone.h"

namespace varnholm {

DepartureFlight::DepartureFlight(const FlightBase& flight, const IDepartureFlight& departure, bool isLocal)
    : Flight(flight, isLocal), IDepartureFlight(departure) {}

QDateTime DepartureFlight::BoardingTimeVarnholm() const {
    return AirportTimeZone::UTCToVarnholmTime(BoardingTime);
}

DepartureFlight& DepartureFlight::MigrateOldCachedFlightToUtcTime() {
    MigrateBaseTimes();
    // Converted without a check, unlike the optional base times, because BoardingTime is not
    // optional.
    BoardingTime = AirportTimeZone::VarnholmTimeToUTC(BoardingTime);
    return *this;
}

void DepartureFlight::WriteJson(json::Node node, const json::WriteOptions& options) const {
    // Naming DepartureFlight here keeps the departure members in the output.
    json::Codec<DepartureFlight>::Write(node, *this, options);
}

}  // namespace varnholm
