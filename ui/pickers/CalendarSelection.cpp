/*
 * Keeps a status for each shown day and turns taps into a first day, a last day and the bar parts
 * between them. BecomeFirstDay and BecomeLastDay make every change to the picks, adjust the marks
 * of the range limit and then raise the callbacks. DrawRange runs after them, so a LastDayChosen
 * listener does not see the new bars yet.
 */
#include "ui/pickers/CalendarSelection.h"

namespace varnholm {

// Today counts as one of the days: 30 days from 1 June end on 30 June. With a total of 0 no day
// gets a status, so none can be picked.
CalendarSelection::CalendarSelection(QDate today, int maxDaysTotal, bool multiSelection, int maximumMultiSelectableDays,
                                     QDate firstChoosableDate)
    : today_(today),
      lastShown_(today.addDays(maxDaysTotal - 1)),
      multiSelection_(multiSelection),
      maximumMultiSelectableDays_(maximumMultiSelectableDays),
      firstChoosableDate_(firstChoosableDate) {
    for (QDate day = today_; day <= lastShown_; day = day.addDays(1)) {
        statuses_.emplace(day, PickerDayStatus::Normal);
    }
}

PickerDayStatus CalendarSelection::Status(QDate day) const {
    const auto found = statuses_.find(day);
    return found == statuses_.end() ? PickerDayStatus::OutOfRange : found->second;
}

void CalendarSelection::SelectDay(QDate day) {
    if (Status(day) != PickerDayStatus::Normal) {
        return;
    }
    if (!multiSelection_) {
        if (first_) {
            ResetDrawnSelection();
        }
        BecomeFirstDay(day);
        return;
    }
    // Only a later day completes an open range. Tapping 5, 9 and then 7 gives the range 5 to 9 and
    // then a new start at 7.
    if (!last_ && first_ && day > *first_) {
        BecomeLastDay(day);
        DrawRange();
        return;
    }
    ResetDrawnSelection();
    BecomeFirstDay(day);
    BecomeLastDay(std::nullopt);
}

void CalendarSelection::ClearSelection() {
    ResetDrawnSelection();
    BecomeFirstDay(std::nullopt);
    BecomeLastDay(std::nullopt);
}

void CalendarSelection::SelectDateRange(QDate start, QDate end) {
    if (!IsChoosable(start) || !IsChoosable(end)) {
        return;
    }
    BecomeFirstDay(start);
    // An end on or before the start sets the first day only and draws no bar.
    if (end > start) {
        BecomeLastDay(end);
        DrawRange();
    }
}

std::vector<QDate> CalendarSelection::DisableUnselectableDays(const std::vector<QDate>& days) {
    std::vector<QDate> missing;
    for (const QDate& day : days) {
        const auto found = statuses_.find(day);
        if (found == statuses_.end()) {
            missing.push_back(day);
        } else if (found->second == PickerDayStatus::Normal) {
            found->second = PickerDayStatus::Unselectable;
        }
    }
    return missing;
}

void CalendarSelection::ResetDrawnSelection() {
    bars_.clear();
}

void CalendarSelection::BecomeFirstDay(std::optional<QDate> day) {
    ClearMultiRangeMarks();
    first_ = day;
    if (first_ && multiSelection_) {
        ApplyRangeLimit();
    }
    Raise(FirstDayChosen);
}

void CalendarSelection::BecomeLastDay(std::optional<QDate> day) {
    last_ = day;
    // A change to none keeps the marks, because it can follow a new first day whose limit has just
    // been marked.
    if (last_) {
        ClearMultiRangeMarks();
    }
    Raise(LastDayChosen);
}

// The first day counts towards the maximum: with 5 days from 10 June the limit is 14 June, and the
// 15th onwards is marked. Days from firstChoosableDate_ up to the first day are not marked, so an
// earlier start can still be tapped. If the limit lies past the shown period, nothing is marked.
void CalendarSelection::ApplyRangeLimit() {
    const QDate limit = first_->addDays(maximumMultiSelectableDays_ - 1);
    if (!IsChoosable(limit)) {
        return;
    }
    for (auto& [day, status] : statuses_) {
        if (day < firstChoosableDate_ || day > limit) {
            status = PickerDayStatus::OutOfMultiRange;
            multiRangeMarks_.insert(day);
        }
    }
}

void CalendarSelection::ClearMultiRangeMarks() {
    for (const QDate& day : multiRangeMarks_) {
        statuses_[day] = PickerDayStatus::Normal;
    }
    multiRangeMarks_.clear();
}

// Both picks must be set, as they are dereferenced unchecked. With weeks starting on Monday,
// Thursday to Tuesday gives parts for Thursday to Monday, while a range ending on Monday gives
// that Monday a part of its own.
void CalendarSelection::DrawRange() {
    bars_.clear();
    bars_.push_back({*first_, true, false});
    for (QDate day = first_->addDays(1); day < *last_; day = day.addDays(1)) {
        if (IsChoosable(day)) {
            bars_.push_back({day, false, false});
        }
    }
    // The bar of the day before already reaches the last day, unless a new row or month starts there.
    if (StartsWeekRow(*last_) || last_->day() == 1) {
        bars_.push_back({*last_, false, true});
    }
}

bool CalendarSelection::StartsWeekRow(QDate day) const {
    return day.dayOfWeek() == firstDayOfWeek_;
}

void CalendarSelection::Raise(const std::function<void()>& event) {
    if (event) {
        // The callback may replace or clear the very function being run, so a copy keeps it alive
        // until it returns.
        const auto copy = event;
        copy();
    }
}

}  // namespace varnholm
