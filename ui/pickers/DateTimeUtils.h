#pragma once

#include <QDate>
#include <QLocale>

#include <vector>

namespace varnholm {

/// Week and month arithmetic of the calendar, in the week layout of a culture.
namespace DateTimeUtils {

inline constexpr int DaysInWeek = 7;
inline constexpr int MonthsInYear = 12;

/// The column of a day in a week row that starts on the culture's first day of the week.
int DayOfWeekIndex(QDate day, const QLocale& culture);

bool IsFirstDayOfWeek(QDate day, const QLocale& culture);
bool IsFirstDayOfMonth(QDate day);
bool IsLastDayOfMonth(QDate day);

/// Week rows for a month: its days plus the empty cells before its 1st, in whole weeks, plus one.
int CalculateWeeksCount(int month, int year, const QLocale& culture);

/// How many months the days from `firstDate` on, `daysToShow` of them, touch.
int CalculateMonthsCount(int daysToShow, QDate firstDate);

/// The seven days of the week in the culture's order, as Qt's day numbers (Monday 1 to Sunday 7).
std::vector<Qt::DayOfWeek> GetWeek(const QLocale& culture);

/// The days after `start` and before `end`.
std::vector<QDate> GetDaysBetweenExclusive(QDate start, QDate end);

/// The days of `allDays`, without repeats, that lie before `start` or after `end`.
std::vector<QDate> GetDaysOutside(QDate start, QDate end, const std::vector<QDate>& allDays);

}  // namespace DateTimeUtils
}  // namespace varnholm
