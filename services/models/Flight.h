#pragma once

#include "platform/json/JsonField.h"
#include "services/models/FlightBase.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace varnholm {

/// The app's own flight, an ArrivalFlight or a DepartureFlight, with airport-local getters and the
/// push topic. The followed flights are saved as a list of these.
class Flight : public FlightBase {
public:
    static constexpr const char* TimeFormat = "HH:mm";

    /// Made from the airport's departure and arrival lists (true) or from a followed-flight record.
    bool IsLocal = false;

    ~Flight() override;

    QDateTime ScheduledTimeVarnholm() const;
    std::optional<QDateTime> EstimatedTimeVarnholm() const;
    std::optional<QDateTime> TouchdownTimeVarnholm() const;
    /// The estimated time when there is one, else the scheduled time (UTC).
    QDateTime BestFlightTime() const;
    /// "DEP" or "LAN".
    bool IsDepartedOrLandedCode() const;
    /// "EST", "DEL", "DLU", "INF", "NDT" or "ETA".
    bool IsEstimatedCode() const;
    /// Until a day after the scheduled time, by the server-corrected clock.
    bool IsCurrent() const;
    /// "{language code}-{push tag}", cached until the loaded language changes.
    QString SNSTopic() const;

    virtual bool IsDeparture() const = 0;
    /// Moves times saved by an earlier version in airport-local time to UTC, in place.
    virtual Flight& MigrateOldCachedFlightToUtcTime() = 0;

    /// Writes the flight as its own kind.
    virtual void WriteJson(json::Node node, const json::WriteOptions& options) const = 0;

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        FlightBase::Fields(v, self);
        v("isLocal", self.IsLocal);
    }

protected:
    Flight() = default;
    Flight(const FlightBase& source, bool isLocal);
    void MigrateBaseTimes();

private:
    mutable std::optional<QString> topic_;
    mutable QString topicLanguage_;
};

/// Reads a saved list of Flight into the right kinds: an object with "gate", "departureTerminal",
/// "checkin_min", "checkin_max", "boardingTime" or "previousGate" is a departure, else one with
/// "belt", "arrivalTerminal" or "approachTime" an arrival; any other object is dropped. Keys match in
/// any letter case, also when their value is null. It only reads.
struct FlightJsonConverter {
    static constexpr bool CanWrite = false;
    static void Read(json::ConstNode node, std::vector<std::shared_ptr<Flight>>& flights, json::ReadContext& context);
    /// Refused: writing goes through each flight's own kind.
    static void Write(json::Node node, const std::vector<std::shared_ptr<Flight>>& flights, const json::WriteOptions&);
};

}  // namespace varnholm

/// A single Flight reads by the converter's rule (null when it is neither kind) and writes as its kind.
template <>
struct varnholm::json::Codec<std::shared_ptr<varnholm::Flight>> {
    static void Read(ConstNode node, std::shared_ptr<Flight>& flight, ReadContext& context);
    static void Write(Node node, const std::shared_ptr<Flight>& flight, const WriteOptions& options);
};
