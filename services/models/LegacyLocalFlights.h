#pragma once

#include "platform/json/JsonField.h"
#include "platform/time/DateTime.h"
#include "services/models/FlightBase.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace varnholm {

/// A flight as an earlier version of the app saved it: airport-local times, where the unset
/// date-time means absent, and an identity computed from them. Kept so that such records can be
/// read; the app makes no new ones.
class FlightBaseLocal : public FlightTexts {
public:
    QDateTime ScheduledTimeVarnholm = MinDateTime();
    QDateTime EstimatedTimeVarnholm = MinDateTime();
    QDateTime TouchdownTimeVarnholm = MinDateTime();
    bool IsLocal = true;

    virtual ~FlightBaseLocal() = default;

    /// The UTC scheduled time as "yyyy-MM-ddTHH:mm:ssZ", a hyphen and the flight number.
    QString Tag() const;
    /// The tag with every ":" as "-".
    QString PushTag() const;
    QDateTime ScheduledTime() const;
    std::optional<QDateTime> EstimatedTime() const;
    std::optional<QDateTime> TouchdownTime() const;

    bool Equals(const FlightBaseLocal* other) const { return other && Tag() == other->Tag(); }

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        FlightTexts::Fields(v, self);
        v("scheduledTime", self.ScheduledTimeVarnholm);
        v("estimatedTime", self.EstimatedTimeVarnholm);
        v("touchdownTime", self.TouchdownTimeVarnholm);
        v("isLocal", self.IsLocal);
    }

protected:
    FlightBaseLocal() = default;
    /// Copies the record's texts and its times in airport-local time.
    explicit FlightBaseLocal(const FlightBase& record);
};

class ArrivalFlightLocal : public FlightBaseLocal {
public:
    int Belt = 0;
    QDateTime ApproachTimeVarnholm = MinDateTime();
    QDateTime FirstBagOnBeltVarnholm = MinDateTime();
    QDateTime LastBagOnBeltVarnholm = MinDateTime();
    QString ArrivalTerminal;

    ArrivalFlightLocal() = default;
    ArrivalFlightLocal(const FlightBase& record, const IArrivalFlight& arrival);

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        FlightBaseLocal::Fields(v, self);
        v("belt", self.Belt);
        v("approachTime", self.ApproachTimeVarnholm);
        v("firstBagOnBelt", self.FirstBagOnBeltVarnholm);
        v("lastBagOnBelt", self.LastBagOnBeltVarnholm);
        v("arrivalTerminal", self.ArrivalTerminal);
    }
};

class DepartureFlightLocal : public FlightBaseLocal {
public:
    QString Gate;
    std::optional<int> CheckinMin;
    std::optional<int> CheckinMax;
    QDateTime BoardingTimeVarnholm = MinDateTime();
    QString PreviousGate;
    QString DepartureTerminal;

    DepartureFlightLocal() = default;
    DepartureFlightLocal(const FlightBase& record, const IDepartureFlight& departure);

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        FlightBaseLocal::Fields(v, self);
        IDepartureFlight::FieldsWith(v, self, self.BoardingTimeVarnholm);
    }
};

}  // namespace varnholm
