#pragma once

#include <QString>

#include <optional>

namespace varnholm {

/// The day filter of the flights screen's search header.
enum class FlightDate { Yesterday = 0, Today = 1, Tomorrow = 2 };

/// "Yesterday", "Today" or "Tomorrow"; empty for a value outside the three.
QString FlightDateName(FlightDate date);
/// The value of a name, or none for any other text.
std::optional<FlightDate> FlightDateFromName(const QString& name);

}  // namespace varnholm
