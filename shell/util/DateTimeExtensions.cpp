/*
 * Cuts the clock's time to the whole minute and moves times on to a later minute step.
 */
#include "shell/util/DateTimeExtensions.h"

#include <QTimeZone>

#include <cstdlib>

namespace varnholm::DateTimeExtensions {

QDateTime UtcNowWithoutSeconds(const Clock& clock) {
    const QDateTime now = clock.UtcNow().toUTC();
    return QDateTime(now.date(), QTime(now.time().hour(), now.time().minute()), QTimeZone::utc());
}

QDateTime RoundUpMinutesDivisibleBy(const QDateTime& date, int divisibleBy) {
    // A step of 0 would divide by zero in the remainder below.
    if (divisibleBy <= 0) {
        return date;
    }
    const int minute = date.time().minute();
    // Minute 7 with step 15 adds |7 - 15| = 8 minutes.
    return date.addSecs(std::abs(minute % divisibleBy - divisibleBy) * 60LL);
}

}  // namespace varnholm::DateTimeExtensions
