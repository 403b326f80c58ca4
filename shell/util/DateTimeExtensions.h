#pragma once

#include "platform/time/Clock.h"

#include <QDateTime>

namespace varnholm::DateTimeExtensions {

/// The clock's current UTC time with seconds and fractions set to zero.
QDateTime UtcNowWithoutSeconds(const Clock& clock);

/// The next minute that is a multiple of `divisibleBy`: a full step on when the minute already is
/// one (10:15 with 15 gives 10:30). Seconds stay as they were.
QDateTime RoundUpMinutesDivisibleBy(const QDateTime& date, int divisibleBy);

}  // namespace varnholm::DateTimeExtensions
