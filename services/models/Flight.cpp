/*
 * Implements what arrivals and departures share, and the JSON codec that restores the right kind
 * from a saved object. Times are kept in UTC; the local getters convert on each call, and
 * migration brings older local values to that form. On reading, the keys present decide which type
 * is created. On writing, a virtual call lets each flight write itself, so no type marker is
 * needed.
 */
#include "services/models/Flight.h"

#include "platform/json/JsonCodec.h"
#include "services/models/ArrivalFlight.h"
#include "services/models/DepartureFlight.h"
#include "services/models/ModelContext.h"
#include "services/time/AirportTimeZone.h"

#include <array>

namespace varnholm {

namespace {

// The result is wrapped in an optional because the two branches need a common type, which a bare
// QDateTime and nullopt do not have.
std::optional<QDateTime> ToLocal(const std::optional<QDateTime>& utc) {
    return utc ? std::optional(AirportTimeZone::UTCToVarnholmTime(*utc)) : std::nullopt;
}

// Presence alone decides; the values are not looked at.
bool HasAnyKey(json::ConstNode object, std::initializer_list<std::string_view> keys) {
    for (std::string_view key : keys) {
        if (object.Find(key)) {
            return true;
        }
    }
    return false;
}

}  // namespace

Flight::~Flight() = default;

// Only the FlightBase part is copied; the topic cache starts empty and fills on the first SNSTopic
// call.
Flight::Flight(const FlightBase& source, bool isLocal) : FlightBase(source), IsLocal(isLocal) {}

QDateTime Flight::ScheduledTimeVarnholm() const {
    return AirportTimeZone::UTCToVarnholmTime(ScheduledTime);
}
std::optional<QDateTime> Flight::EstimatedTimeVarnholm() const {
    return ToLocal(EstimatedTime);
}
std::optional<QDateTime> Flight::TouchdownTimeVarnholm() const {
    return ToLocal(TouchdownTime);
}
QDateTime Flight::BestFlightTime() const {
    return EstimatedTime.value_or(ScheduledTime);
}

bool Flight::IsDepartedOrLandedCode() const {
    return PublicRemarkCode == QLatin1String("DEP") || PublicRemarkCode == QLatin1String("LAN");
}

bool Flight::IsEstimatedCode() const {
    static const std::array<QLatin1String, 6> codes = {QLatin1String("EST"), QLatin1String("DEL"),
                                                       QLatin1String("DLU"), QLatin1String("INF"),
                                                       QLatin1String("NDT"), QLatin1String("ETA")};
    // The match is exact and case-sensitive, so "est" is not found.
    return std::find(codes.begin(), codes.end(), PublicRemarkCode) != codes.end();
}

bool Flight::IsCurrent() const {
    // A flight scheduled for 10:00 on the 5th is current until just before 10:00 on the 6th.
    return ScheduledTime.addDays(1) > ModelContext::Current().ServerUtcNow();
}

QString Flight::SNSTopic() const {
    const QString language = ModelContext::Current().LanguageCode();
    const QString code = language.isNull() ? QString(QLatin1String("")) : language;
    // Only a change of language triggers a rebuild. The const method writes the cache, so calls
    // from several threads on one flight need a lock outside.
    if (!topic_ || topicLanguage_ != code) {
        // Both values go in with one arg call, so a "%2" inside the first would not be replaced.
        // Code "en" and tag "A7" give "en-A7".
        topic_ = QStringLiteral("%1-%2").arg(code, PushTag);
        topicLanguage_ = code;
    }
    return *topic_;
}

// Shared step of both kinds' migration; each override calls it and then converts its own times. It
// must run once per flight, on local values.
void Flight::MigrateBaseTimes() {
    ScheduledTime = AirportTimeZone::VarnholmTimeToUTC(ScheduledTime);
    // An absent time stays absent; dereferencing an empty optional would be undefined.
    if (EstimatedTime) {
        EstimatedTime = AirportTimeZone::VarnholmTimeToUTC(*EstimatedTime);
    }
    if (TouchdownTime) {
        TouchdownTime = AirportTimeZone::VarnholmTimeToUTC(*TouchdownTime);
    }
}

void FlightJsonConverter::Read(json::ConstNode node, std::vector<std::shared_ptr<Flight>>& flights,
                               json::ReadContext& context) {
    json::Codec<std::vector<std::shared_ptr<Flight>>>::Read(node, flights, context);
}

void FlightJsonConverter::Write(json::Node, const std::vector<std::shared_ptr<Flight>>&, const json::WriteOptions&) {
    throw json::JsonError("This converter is only meant to deserialize Flight objects.");
}

}  // namespace varnholm

namespace varnholm::json {

void Codec<std::shared_ptr<Flight>>::Read(ConstNode node, std::shared_ptr<Flight>& flight, ReadContext& context) {
    // Cleared first, so an object of neither kind, a JSON null or a failed read cannot leave an
    // earlier flight in place.
    flight.reset();
    if (!node.IsObject()) {
        if (!node.IsNull()) {
            context.Fail("expected a flight object");
        }
        return;
    }
    // A departure saved without gate, terminal or desks still has its boarding time or previous gate.
    if (HasAnyKey(node, {"gate", "departureTerminal", "checkin_min", "checkin_max", "boardingTime", "previousGate"})) {
        // Departure keys are tested first and win: an object with both "belt" and "gate" becomes a
        // departure.
        auto departure = std::make_shared<DepartureFlight>();
        Codec<DepartureFlight>::Read(node, *departure, context);
        // Handed over only after the read, so an exception from the codec leaves the result null
        // instead of half filled.
        flight = std::move(departure);
    } else if (HasAnyKey(node, {"belt", "arrivalTerminal", "approachTime"})) {
        auto arrival = std::make_shared<ArrivalFlight>();
        Codec<ArrivalFlight>::Read(node, *arrival, context);
        flight = std::move(arrival);
    }
}

void Codec<std::shared_ptr<Flight>>::Write(Node node, const std::shared_ptr<Flight>& flight,
                                           const WriteOptions& options) {
    if (flight) {
        // The pointer's static type is the abstract Flight; the virtual call reaches the members
        // of the actual kind.
        flight->WriteJson(node, options);
    } else {
        // Read turns this null back into an empty pointer without reporting a failure.
        node.SetNull();
    }
}

}  // namespace varnholm::json
