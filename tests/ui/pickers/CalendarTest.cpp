/*
 * Checks the date arithmetic and the selection rules of the calendar without building any scene.
 * The DateTimeUtils functions are called directly with fixed dates and locales. CalendarSelection
 * is then fed taps through SelectDay, or a whole range at once, and its first day, last day, day
 * statuses and bars are compared after each step. The steps within a test build on one another, so
 * their order matters.
 */
#include "ui/pickers/CalendarSelection.h"
#include "ui/pickers/DateTimeUtils.h"

#include <gtest/gtest.h>

namespace varnholm {
namespace {

// The territory decides the first day of the week: Finland gives Monday although the language is
// English. The same Sunday is index 6 here and index 0 for the United States.
const QLocale kEnglishFinland(QLocale::English, QLocale::Finland);

TEST(CalendarTest, WeekArithmetic) {
    // 2026-06-01 is a Monday, the first column where weeks start on Monday.
    EXPECT_EQ(DateTimeUtils::DayOfWeekIndex(QDate(2026, 6, 1), kEnglishFinland), 0);
    EXPECT_EQ(DateTimeUtils::DayOfWeekIndex(QDate(2026, 6, 7), kEnglishFinland), 6);
    EXPECT_EQ(DateTimeUtils::DayOfWeekIndex(QDate(2026, 6, 7), QLocale(QLocale::English, QLocale::UnitedStates)), 0);
    // February 2021 starts on a Monday and has 28 days: still one more row than it fills.
    EXPECT_EQ(DateTimeUtils::CalculateWeeksCount(2, 2021, kEnglishFinland), 5);
    // The start day is counted, so 182 days from 10 January end on 10 July and touch seven months.
    // For the same reason one day from 31 January stays within January.
    EXPECT_EQ(DateTimeUtils::CalculateMonthsCount(182, QDate(2027, 1, 10)), 7);
    EXPECT_EQ(DateTimeUtils::CalculateMonthsCount(1, QDate(2027, 1, 31)), 1);
    EXPECT_EQ(DateTimeUtils::GetWeek(kEnglishFinland).front(), Qt::Monday);
    // Both ends are left out, which leaves 31 January and 1 February.
    EXPECT_EQ(DateTimeUtils::GetDaysBetweenExclusive(QDate(2026, 1, 30), QDate(2026, 2, 2)).size(), 2u);
    // 1 January is listed twice but must come back once, and 5 January lies inside the limits and
    // is dropped.
    const std::vector<QDate> days{QDate(2026, 1, 1), QDate(2026, 1, 5), QDate(2026, 1, 1), QDate(2026, 1, 9)};
    EXPECT_EQ(DateTimeUtils::GetDaysOutside(QDate(2026, 1, 2), QDate(2026, 1, 8), days),
              (std::vector<QDate>{QDate(2026, 1, 1), QDate(2026, 1, 9)}));
}

TEST(CalendarTest, ShownPeriodStartsTodayAndEndsAfterMaxDays) {
    const CalendarSelection calendar(QDate(2027, 1, 10), 182, true, 45, QDate(2027, 1, 10));
    EXPECT_EQ(calendar.LastShownDate(), QDate(2027, 7, 10));
    EXPECT_EQ(calendar.Status(QDate(2027, 1, 9)), PickerDayStatus::OutOfRange);
    EXPECT_EQ(calendar.Status(QDate(2027, 7, 11)), PickerDayStatus::OutOfRange);
    EXPECT_EQ(calendar.Status(QDate(2027, 7, 10)), PickerDayStatus::Normal);
}

TEST(CalendarTest, RangePickingGreysOutDaysBeyondTheLongestRange) {
    CalendarSelection calendar(QDate(2026, 3, 1), 182, true, 45, QDate(2026, 3, 1));
    int firstEvents = 0;
    int lastEvents = 0;
    calendar.FirstDayChosen = [&] { ++firstEvents; };
    calendar.LastDayChosen = [&] { ++lastEvents; };

    calendar.SelectDay(QDate(2026, 3, 10));
    EXPECT_EQ(calendar.FirstSelectedDay(), QDate(2026, 3, 10));
    EXPECT_FALSE(calendar.LastSelectedDay());
    // 10 March plus 44 days is 23 April, since the first day counts as day 1.
    EXPECT_EQ(calendar.Status(QDate(2026, 4, 23)), PickerDayStatus::Normal);  // day 45 of the range
    EXPECT_EQ(calendar.Status(QDate(2026, 4, 24)), PickerDayStatus::OutOfMultiRange);
    calendar.SelectDay(QDate(2026, 4, 24));  // greyed out: ignored
    EXPECT_FALSE(calendar.LastSelectedDay());

    calendar.SelectDay(QDate(2026, 3, 16));
    EXPECT_EQ(calendar.LastSelectedDay(), QDate(2026, 3, 16));
    EXPECT_EQ(calendar.Status(QDate(2026, 4, 24)), PickerDayStatus::Normal);
    // 10 to 15 March carry bars; Monday 16 March starts a week row, so it gets its own piece.
    ASSERT_EQ(calendar.RangeBars().size(), 7u);
    EXPECT_TRUE(calendar.RangeBars().front().isFirstOfRange);
    EXPECT_EQ(calendar.RangeBars().back(), (RangeBarDay{QDate(2026, 3, 16), false, true}));

    calendar.SelectDay(QDate(2026, 3, 20));  // a third tap starts again
    EXPECT_EQ(calendar.FirstSelectedDay(), QDate(2026, 3, 20));
    EXPECT_FALSE(calendar.LastSelectedDay());
    EXPECT_TRUE(calendar.RangeBars().empty());

    calendar.SelectDay(QDate(2026, 3, 12));  // earlier than the first: a new range there
    EXPECT_EQ(calendar.FirstSelectedDay(), QDate(2026, 3, 12));
    EXPECT_FALSE(calendar.LastSelectedDay());
    // First days were set by the taps on 10, 20 and 12 March. The four last-day calls fit one for
    // the pick of 16 March and one for each of those three starts, which leave the last day empty.
    // The ignored tap adds to neither count.
    EXPECT_EQ(firstEvents, 3);
    EXPECT_EQ(lastEvents, 4);
}

TEST(CalendarTest, SingleDayModeAndTheInitialSelection) {
    CalendarSelection single(QDate(2026, 3, 1), 30, false, 1, QDate(2026, 3, 1));
    single.SelectDay(QDate(2026, 3, 5));
    // Without range picking a later tap replaces the day instead of closing a range.
    single.SelectDay(QDate(2026, 3, 7));
    EXPECT_EQ(single.FirstSelectedDay(), QDate(2026, 3, 7));
    EXPECT_FALSE(single.LastSelectedDay());

    CalendarSelection range(QDate(2026, 3, 1), 30, true, 10, QDate(2026, 3, 1));
    // The whole range is refused, although its end, 4 March, is a shown day; it is not cut to fit.
    range.SelectDateRange(QDate(2026, 2, 20), QDate(2026, 3, 4));  // start outside the shown days
    EXPECT_FALSE(range.FirstSelectedDay());
    range.SelectDateRange(QDate(2026, 3, 3), QDate(2026, 3, 6));
    EXPECT_EQ(range.FirstSelectedDay(), QDate(2026, 3, 3));
    EXPECT_EQ(range.LastSelectedDay(), QDate(2026, 3, 6));
    EXPECT_EQ(range.RangeBars().size(), 3u);  // 3, 4, 5; Friday the 6th is reached by Thursday's bar

    // The return value lists the days that could not be disabled. The 30 shown days end on 30
    // March, so 1 January 2027 comes back while 20 March becomes unselectable.
    EXPECT_EQ(range.DisableUnselectableDays({QDate(2026, 3, 20), QDate(2027, 1, 1)}),
              std::vector<QDate>{QDate(2027, 1, 1)});
    EXPECT_EQ(range.Status(QDate(2026, 3, 20)), PickerDayStatus::Unselectable);
    range.ClearSelection();
    EXPECT_FALSE(range.FirstSelectedDay());
}

}  // namespace
}  // namespace varnholm
