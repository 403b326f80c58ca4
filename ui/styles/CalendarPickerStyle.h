#pragma once

#include <QDateTime>

namespace varnholm {

/// The settings of the calendar: the days it shows and whether it picks a range.
struct ICalendarPickerStyle {
    virtual ~ICalendarPickerStyle() = default;
    QDateTime StartDate;
    QDateTime EndDate;
    QDateTime FirstChoosableDate;
    int MaximumMultiSelectableDays = 0;
    int MaxDaysTotal = 0;
    virtual bool MultiSelectionEnabled() const = 0;
    virtual void SetMultiSelectionEnabled(bool enabled) = 0;
};

/// A calendar with every member at its zero value.
struct CalendarPickerStyle : ICalendarPickerStyle {
    bool MultiSelectionEnabled() const override { return multiSelectionEnabled_; }
    void SetMultiSelectionEnabled(bool enabled) override { multiSelectionEnabled_ = enabled; }

private:
    bool multiSelectionEnabled_ = false;
};

/// The parking calendar: half a year of days, ranges of up to 45 days.
struct ParkingCalendarPickerStyle : ICalendarPickerStyle {
    ParkingCalendarPickerStyle() {
        MaximumMultiSelectableDays = 45;
        MaxDaysTotal = 182;
    }
    /// A range can be picked exactly when it may be longer than one day.
    bool MultiSelectionEnabled() const override { return MaximumMultiSelectableDays > 1; }
    void SetMultiSelectionEnabled(bool) override {}
};

}  // namespace varnholm
