/*
 * Answers the calendar's layout questions with plain date arithmetic and keeps no state. The week
 * functions shift Qt's day numbers so that the culture's first day lands in column 0, and the rest
 * count or filter days one by one.
 */
#include "ui/pickers/DateTimeUtils.h"

#include <algorithm>

namespace varnholm::DateTimeUtils {
namespace {

/// Sunday 0 to Saturday 6, the counting the week arithmetic uses.
int SundayBased(int qtDayOfWeek) {
    // Qt numbers Sunday 7, and 7 % 7 = 0; Monday to Saturday keep 1 to 6.
    return qtDayOfWeek % DaysInWeek;
}

}  // namespace

int DayOfWeekIndex(QDate day, const QLocale& culture) {
    // Adding seven keeps the difference from going negative: Sunday in a week that starts on
    // Monday is (0 - 1 + 7) % 7 = 6.
    return (SundayBased(day.dayOfWeek()) - SundayBased(culture.firstDayOfWeek()) + DaysInWeek) % DaysInWeek;
}

bool IsFirstDayOfWeek(QDate day, const QLocale& culture) {
    return DayOfWeekIndex(day, culture) == 0;
}

bool IsFirstDayOfMonth(QDate day) {
    return day.day() == 1;
}

bool IsLastDayOfMonth(QDate day) {
    return day.day() == day.daysInMonth();
}

int CalculateWeeksCount(int month, int year, const QLocale& culture) {
    const QDate first(year, month, 1);
    // A month of 31 days that starts in column 5 gives 36 / 7 + 1 = 6 rows.
    return (first.daysInMonth() + DayOfWeekIndex(first, culture)) / DaysInWeek + 1;
}

int CalculateMonthsCount(int daysToShow, QDate firstDate) {
    int months = 1;
    QDate day = firstDate;
    // The first day is already counted, hence one step fewer: 30 days from 31 January 2023 end on
    // 1 March and touch 3 months.
    for (int i = 0; i < daysToShow - 1; ++i) {
        const QDate next = day.addDays(1);
        if (next.month() != day.month()) {
            ++months;
        }
        day = next;
    }
    return months;
}

std::vector<Qt::DayOfWeek> GetWeek(const QLocale& culture) {
    std::vector<Qt::DayOfWeek> week;
    const int first = culture.firstDayOfWeek();
    for (int i = 0; i < DaysInWeek; ++i) {
        // Wraps from 7 to 1: a week starting on Sunday runs 7, 1, 2 and so on.
        week.push_back(static_cast<Qt::DayOfWeek>((first - 1 + i) % DaysInWeek + 1));
    }
    return week;
}

std::vector<QDate> GetDaysBetweenExclusive(QDate start, QDate end) {
    std::vector<QDate> days;
    for (QDate day = start.addDays(1); day < end; day = day.addDays(1)) {
        days.push_back(day);
    }
    return days;
}

std::vector<QDate> GetDaysOutside(QDate start, QDate end, const std::vector<QDate>& allDays) {
    std::vector<QDate> outside;
    for (const QDate& day : allDays) {
        // Both bounds count as inside, and the order of first appearance is kept.
        if ((day < start || day > end) && std::find(outside.begin(), outside.end(), day) == outside.end()) {
            outside.push_back(day);
        }
    }
    return outside;
}

}  // namespace varnholm::DateTimeUtils
