#include "parking/common/QuendraParkingOrderUtils.h"

#include "parking/common/ParkingSelection.h"
#include "services/time/TimeManager.h"

#include <QTimeZone>

namespace varnholm {

namespace QuendraParkingOrderUtils {

int CeilingDays(const QDateTime& start, const QDateTime& end) {
    constexpr qint64 secondsPerDay = 24 * 3600;
    const qint64 seconds = start.secsTo(end);
    // A started day counts as a whole one; whole seconds are all the period carries.
    if (seconds <= 0) {
        return static_cast<int>(seconds / secondsPerDay);
    }
    return static_cast<int>((seconds + secondsPerDay - 1) / secondsPerDay);
}

int CalculateParkingDays(const QDateTime& startUtc, const QDateTime& endUtc) {
    // The wall-clock fields alone: a stay across a clock change counts the local difference.
    const auto wallClock = [](const QDateTime& utc) {
        const QDateTime local = TimeManager::UTCToVarnholmTime(utc);
        return QDateTime(local.date(), local.time(), QTimeZone::utc());
    };
    return CeilingDays(wallClock(startUtc), wallClock(endUtc));
}

}  // namespace QuendraParkingOrderUtils

int ParkingSelection::DurationInDays() const {
    return QuendraParkingOrderUtils::CeilingDays(StartDate, EndDate);
}

}  // namespace varnholm
