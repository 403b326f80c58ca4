/*
 * Runs the calendar picker as a user would, with real drags and taps against a clock fixed at 10
 * January 2027. Show builds the control from a style and waits until the initial dates have been
 * taken over; TapDay then scrolls to a day and taps it. Results are read from two sides: the dates
 * and validity flag on vm_, and the status, pick and bar of the day cells. The expected dates all
 * follow from the fixed day, the 182 shown days and the longest range of 45 days.
 */
#include "tests/ui/support/ControlKitFixture.h"
#include "ui/pickers/CalendarPickerControl.h"
#include "ui/pickers/CalendarPickerViewModel.h"

namespace varnholm {
namespace {

class CalendarPickerControlTest : public testing::ControlKitFixture {
protected:
    // Set in the constructor, before a test can build a calendar, because the first shown day is
    // taken from this clock.
    CalendarPickerControlTest() { harness_.Clock().SetUtcNow(QDateTime(QDate(2027, 1, 10), QTime(9, 0), Qt::UTC)); }

    // Start and end left out are null date-times, meaning no initial pick. A second call in the
    // same test replaces vm_, so later checks on vm_ concern the newer calendar.
    CalendarPickerControl* Show(bool range, QDateTime start = {}, QDateTime end = {}) {
        CalendarPickerStyle style;
        style.MaxDaysTotal = 182;
        style.MaximumMultiSelectableDays = 45;
        style.SetMultiSelectionEnabled(range);
        style.StartDate = start;
        style.EndDate = end;
        vm_ = std::make_shared<CalendarPickerViewModel>(style);
        scene::SceneObject* view = Build(vm_);
        // The control takes over the initial dates only after this delay. Without moving the clock
        // first, Settle would leave a calendar that has not yet shown them.
        harness_.Clock().Advance(std::chrono::milliseconds(CalendarPickerControl::InitialSelectionDelay));
        harness_.Settle();
        return view->GetComponent<CalendarPickerControl>();
    }

    /// Scrolls the day into view and taps it.
    void TapDay(CalendarPickerControl& calendar, QDate date) {
        // The ASSERT below leaves only this helper when the cell is missing; the calling test
        // carries on with its next line.
        PickerDay* day = calendar.DayCell(date);
        ASSERT_NE(day, nullptr) << date.toString(Qt::ISODate).toStdString();
        scene::SceneObject* viewport = calendar.Object();
        // Drags upward by 200 until the cell's lower edge is at least 40 above that of the
        // viewport. The position is read again after each drag, and the limit of 20 keeps an
        // unreachable day from looping forever. Days above the visible part are not scrolled back
        // down.
        for (int i = 0; i < 20 && day->Object()->WorldRect().y < viewport->WorldRect().y + 40; ++i) {
            harness_.Drag(*viewport, {0, 200}, 6);
            harness_.Settle();
        }
        harness_.Tap(*day->Object());
        harness_.Settle();
    }

    std::shared_ptr<CalendarPickerViewModel> vm_;
};

TEST_F(CalendarPickerControlTest, HalfAYearFromTodayWithTheDaysOutsideGreyedOut) {
    CalendarPickerControl* calendar = Show(true);
    const std::vector<PickerMonth*> months = calendar->Months();
    ASSERT_EQ(months.size(), 7u);
    EXPECT_EQ(months.front()->MonthText(), QStringLiteral("January 2027"));
    EXPECT_EQ(months.back()->MonthText(), QStringLiteral("July 2027"));
    EXPECT_EQ(calendar->DayCell(QDate(2027, 1, 9)), nullptr);
    EXPECT_NE(calendar->DayCell(QDate(2027, 1, 10)), nullptr);
    EXPECT_NE(calendar->DayCell(QDate(2027, 7, 10)), nullptr);
    EXPECT_EQ(calendar->DayCell(QDate(2027, 7, 11)), nullptr);
    // DayCell gives null for days outside the period, so the greyed cells are counted through the
    // months themselves. Blank cells have an invalid date and are left out. The sum is 1 to 9
    // January, 9 days, plus 11 to 31 July, 21 days.
    int outOfRange = 0;
    for (PickerMonth* month : {months.front(), months.back()}) {
        for (PickerDay* day : month->Days()) {
            outOfRange += day->Date().isValid() && day->Status() == PickerDayStatus::OutOfRange ? 1 : 0;
        }
    }
    EXPECT_EQ(outOfRange, 9 + 21);
    // February 2027 starts on a Monday: 28 days in four rows, plus the one the layout always adds.
    EXPECT_EQ(months[1]->Days().size(), 5u * 7u);
}

TEST_F(CalendarPickerControlTest, TapsPickARangeWithinTheLongestAllowedAndKeepTheTimeOfDay) {
    CalendarPickerControl* calendar =
        Show(true, QDateTime(QDate(2027, 1, 9), QTime(14, 30)), QDateTime(QDate(2027, 1, 9), QTime(8, 15)));
    // Dates before today pick nothing but give the times of day to keep.
    EXPECT_FALSE(calendar->FirstSelectedDay().has_value());
    TapDay(*calendar, QDate(2027, 1, 12));
    EXPECT_EQ(vm_->StartDate.Value(), QDateTime(QDate(2027, 1, 12), QTime(14, 30)));
    EXPECT_FALSE(vm_->IsCurrentCalendarDateValid.Value());
    // The limit counts the first day: 12 January plus 44 days is 25 February, the 45th day, and
    // the 26th is one too many.
    EXPECT_EQ(calendar->DayCell(QDate(2027, 2, 25))->Status(), PickerDayStatus::Normal);
    EXPECT_EQ(calendar->DayCell(QDate(2027, 2, 26))->Status(), PickerDayStatus::OutOfMultiRange);

    TapDay(*calendar, QDate(2027, 1, 20));
    EXPECT_EQ(vm_->EndDate.Value(), QDateTime(QDate(2027, 1, 20), QTime(8, 15)));
    EXPECT_TRUE(vm_->IsCurrentCalendarDateValid.Value());
    // The number is the difference between the dates, 20 - 12 = 8, not the 9 days touched.
    EXPECT_EQ(vm_->NumberOfDays().Value(), 8);
    // Once the range is complete the length limit no longer greys out days, because the next tap
    // starts a new range.
    EXPECT_EQ(calendar->DayCell(QDate(2027, 2, 26))->Status(), PickerDayStatus::Normal);
    EXPECT_TRUE(calendar->DayCell(QDate(2027, 1, 12))->IsPicked());
    EXPECT_TRUE(calendar->DayCell(QDate(2027, 1, 20))->IsPicked());
    // The bar runs through the days between; Monday the 18th opens a row and carries it from the start.
    EXPECT_TRUE(calendar->DayCell(QDate(2027, 1, 15))->IsBarShown());
    // BarEdges holds the left and right ends of the bar as offsets from the centre of the cell, so
    // a negative x starts left of the centre.
    EXPECT_LT(calendar->DayCell(QDate(2027, 1, 18))->BarEdges().x(), 0);
    // Each day's bar reaches a little under the next day's, so no pale seam shows between them.
    const scene::CanvasRect thursday = calendar->DayCell(QDate(2027, 1, 14))->Object()->WorldRect();
    const scene::CanvasRect friday = calendar->DayCell(QDate(2027, 1, 15))->Object()->WorldRect();
    EXPECT_GT(thursday.Center().x() + calendar->DayCell(QDate(2027, 1, 14))->BarEdges().y(), friday.Center().x());

    // A third tap starts again.
    TapDay(*calendar, QDate(2027, 1, 14));
    EXPECT_FALSE(vm_->IsCurrentCalendarDateValid.Value());
    EXPECT_FALSE(calendar->DayCell(QDate(2027, 1, 20))->IsPicked());
    EXPECT_FALSE(calendar->DayCell(QDate(2027, 1, 15))->IsBarShown());
    EXPECT_EQ(calendar->FirstSelectedDay(), QDate(2027, 1, 14));
}

TEST_F(CalendarPickerControlTest, TheViewModelsDatesAreShownAfterTheCalendarIsBuilt) {
    CalendarPickerControl* calendar =
        Show(true, QDateTime(QDate(2027, 1, 11), QTime(10, 0)), QDateTime(QDate(2027, 1, 13), QTime(10, 0)));
    EXPECT_EQ(calendar->FirstSelectedDay(), QDate(2027, 1, 11));
    EXPECT_EQ(calendar->LastSelectedDay(), QDate(2027, 1, 13));
    EXPECT_TRUE(vm_->IsCurrentCalendarDateValid.Value());

    // A start outside the shown days leaves the calendar without a pick.
    CalendarPickerControl* other = Show(false, QDateTime(QDate(2026, 12, 24), QTime(10, 0)), {});
    EXPECT_FALSE(other->FirstSelectedDay().has_value());
    TapDay(*other, QDate(2027, 1, 15));
    EXPECT_EQ(other->FirstSelectedDay(), QDate(2027, 1, 15));
    // A pick in single-day mode does not turn this flag on; in range mode above it was true once
    // both ends were set.
    EXPECT_FALSE(vm_->IsCurrentCalendarDateValid.Value());
}

}  // namespace
}  // namespace varnholm
