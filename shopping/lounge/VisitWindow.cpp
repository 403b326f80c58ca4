#include "shopping/lounge/VisitWindow.h"

#include "services/time/TimeManager.h"

#include <algorithm>

namespace varnholm::shopping {

namespace {

QDateTime Local(const QDateTime& utc) {
    return TimeManager::UTCToVarnholmTime(utc);
}

/// A closing time that falls on an earlier wall-clock hour than the opening time lies past midnight.
bool ClosesAfterMidnight(const QDateTime& firstLocal, const QDateTime& lastLocal) {
    return lastLocal.time() <= firstLocal.time() || lastLocal.time() == QTime(0, 0);
}

}  // namespace

int VisitWindow::CalendarDays() const {
    if (!IsValid()) {
        return 0;
    }
    // Counted in local calendar days, so the day of the last closing is one of them.
    return static_cast<int>(Local(first).date().daysTo(Local(last).date())) + 1;
}

int VisitWindow::MinHour() const {
    return Local(first).time().hour();
}

int VisitWindow::MaxHour() const {
    const QDateTime firstLocal = Local(first);
    const QDateTime lastLocal = Local(last);
    return ClosesAfterMidnight(firstLocal, lastLocal) ? 23 : lastLocal.time().hour();
}

QTime VisitWindow::DefaultTime(const QDateTime& nowLocal) const {
    return QTime(std::min(MaxHour(), nowLocal.time().hour()), 0);
}

bool VisitWindow::IsValid() const {
    return first.isValid() && last.isValid() && first < last && MinHour() <= MaxHour();
}

}  // namespace varnholm::shopping
