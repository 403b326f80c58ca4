/*
 * Joins the common flight state with the arrival members, so code that holds a Flight reaches
 * arrival behaviour through virtual calls.
 */
#pragma once

#include "services/models/Flight.h"

#include <concepts>

namespace varnholm {

class ArrivalFlight : public Flight, public IArrivalFlight {
public:
    /// An empty flight for the JSON reader.
    ArrivalFlight() = default;
    /// Copies every flight and arrival member unchanged (UTC stays UTC).
    ArrivalFlight(const FlightBase& flight, const IArrivalFlight& arrival, bool isLocal);
    // Takes any record that has both parts as bases; whatever else the record holds, such as
    // departure members, is left behind.
    template <class Record>
    requires std::derived_from<Record, FlightBase> && std::derived_from<Record, IArrivalFlight> ArrivalFlight(
        const Record& record, bool isLocal)
        : ArrivalFlight(static_cast<const FlightBase&>(record), static_cast<const IArrivalFlight&>(record), isLocal) {}

    bool IsDeparture() const override { return false; }
    ArrivalFlight& MigrateOldCachedFlightToUtcTime() override;
    void WriteJson(json::Node node, const json::WriteOptions& options) const override;

    // Both bases bring a Fields, so without this one the name would be ambiguous.
    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        Flight::Fields(v, self);
        IArrivalFlight::Fields(v, self);
    }
};

}  // namespace varnholm
