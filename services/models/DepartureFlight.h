/*
 * Joins the common flight state with the departure members, so code that holds a Flight can tell a
 * departure and save it through virtual calls.
 */
#pragma once

#include "services/models/Flight.h"

#include <concepts>

namespace varnholm {

class DepartureFlight : public Flight, public IDepartureFlight {
public:
    /// An empty flight for the JSON reader.
    DepartureFlight() = default;
    /// Copies every flight and departure member unchanged (UTC stays UTC).
    DepartureFlight(const FlightBase& flight, const IDepartureFlight& departure, bool isLocal);
    // Spares callers the two casts: a record with both parts as bases is split here and handed to
    // the constructor above.
    template <class Record>
    requires std::derived_from<Record, FlightBase> && std::derived_from<Record, IDepartureFlight> DepartureFlight(
        const Record& record, bool isLocal)
        : DepartureFlight(static_cast<const FlightBase&>(record), static_cast<const IDepartureFlight&>(record),
                          isLocal) {}

    QDateTime BoardingTimeVarnholm() const;

    bool IsDeparture() const override { return true; }
    // The narrower return type lets a caller that holds a departure go on using it as one.
    DepartureFlight& MigrateOldCachedFlightToUtcTime() override;
    void WriteJson(json::Node node, const json::WriteOptions& options) const override;

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        Flight::Fields(v, self);
        IDepartureFlight::Fields(v, self);
    }
};

}  // namespace varnholm
