#pragma once

#include "tests/support/AppDriver.h"

#include <QDateTime>
#include <QTimeZone>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace varnholm::testing {

/// One flight of a board that a journey writes itself, in the backend's wire form, so that the
/// cards can be checked against times and codes chosen for the case.
struct BoardFlight {
    std::string tag;
    std::string airports;  // the route as the board names it
    std::string numbers = "ZZ100";
    QDateTime scheduled;
    std::optional<QDateTime> estimated;
    std::optional<QDateTime> touchdown;
    std::optional<std::string> remarkCode;
    std::optional<std::string> remarkText;
    std::string terminal = "1";
    // Departures only.
    std::optional<std::string> gate = std::string("12");
    std::optional<int> checkinMin;
    std::optional<int> checkinMax;
    // Arrivals only.
    int belt = 0;
    std::optional<QDateTime> firstBag;
    std::optional<QDateTime> lastBag;
};

inline nlohmann::json WireTime(const std::optional<QDateTime>& time) {
    if (!time) {
        return nullptr;
    }
    return time->toUTC().toString(Qt::ISODate).toStdString();
}

template <typename T>
nlohmann::json OrNull(const std::optional<T>& value) {
    return value ? nlohmann::json(*value) : nlohmann::json(nullptr);
}

/// The board's JSON for departures (`departures` true) or arrivals.
inline std::string BoardBody(const std::vector<BoardFlight>& flights, bool departures) {
    nlohmann::json list = nlohmann::json::array();
    for (const BoardFlight& flight : flights) {
        nlohmann::json wire = {
            {"tag", flight.tag},
            {"pushTag", flight.tag},
            {"flightNumber", flight.numbers},
            {"homeAirport", "QEV"},
            {"flightRouteCodes", "XXX"},
            {"flightRouteAirports", flight.airports},
            {"publicRemarkCode", OrNull(flight.remarkCode)},
            {"publicRemarkText", OrNull(flight.remarkText)},
            {"codeShareFlights", flight.numbers},
            {"scheduledTime", WireTime(flight.scheduled)},
            {"estimatedTime", WireTime(flight.estimated)},
            {"touchdownTime", WireTime(flight.touchdown)},
        };
        if (departures) {
            wire["gate"] = OrNull(flight.gate);
            wire["checkin_min"] = OrNull(flight.checkinMin);
            wire["checkin_max"] = OrNull(flight.checkinMax);
            wire["boardingTime"] = WireTime(flight.scheduled.addSecs(-35 * 60));
            wire["previousGate"] = nullptr;
            wire["departureTerminal"] = flight.terminal;
        } else {
            wire["belt"] = flight.belt;
            wire["approachTime"] = WireTime(flight.scheduled.addSecs(-25 * 60));
            wire["firstBagOnBelt"] = WireTime(flight.firstBag);
            wire["lastBagOnBelt"] = WireTime(flight.lastBag);
            wire["arrivalTerminal"] = flight.terminal;
        }
        list.push_back(std::move(wire));
    }
    return list.dump();
}

/// The departures (or arrivals) list answers with these flights from now on.
inline void ServeBoard(AppDriver& app, const std::vector<BoardFlight>& flights, bool departures) {
    app.Backend().Inject({.path = departures ? "airports/qev/departures/utc" : "airports/qev/arrivals/utc",
                          .status = 200,
                          .body = BoardBody(flights, departures)});
}

/// The airport's wall clock: its zone follows the same rules as Helsinki's.
inline QDateTime AirportTime(const QDateTime& utc) {
    return utc.toTimeZone(QTimeZone("Europe/Helsinki"));
}

inline QString AirportHoursMinutes(const QDateTime& utc) {
    return AirportTime(utc).toString(QStringLiteral("HH:mm"));
}

/// A moment at the given airport wall-clock time, `days` after today's airport date.
inline QDateTime AtAirportTime(const QDateTime& nowUtc, int days, int hour, int minute) {
    const QDate date = AirportTime(nowUtc).date().addDays(days);
    return QDateTime(date, QTime(hour, minute), QTimeZone("Europe/Helsinki")).toUTC();
}

}  // namespace varnholm::testing
