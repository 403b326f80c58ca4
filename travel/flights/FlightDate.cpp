/*
 * Maps the three days to fixed names and back, with the reverse lookup built on the forward one so
 * the two cannot disagree.
 */
#include "travel/flights/FlightDate.h"

namespace varnholm {

QString FlightDateName(FlightDate date) {
    switch (date) {
    case FlightDate::Yesterday: return QStringLiteral("Yesterday");
    case FlightDate::Today: return QStringLiteral("Today");
    case FlightDate::Tomorrow: return QStringLiteral("Tomorrow");
    }
    return {};
}

std::optional<FlightDate> FlightDateFromName(const QString& name) {
    for (const FlightDate date : {FlightDate::Yesterday, FlightDate::Today, FlightDate::Tomorrow}) {
        // The comparison is exact: "today" finds nothing.
        if (FlightDateName(date) == name) {
            return date;
        }
    }
    return std::nullopt;
}

}  // namespace varnholm
