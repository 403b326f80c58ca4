/*
 * Takes its dates, limits and mode from the style and recounts the days when either picked date
 * changes.
 */
#include "ui/pickers/CalendarPickerViewModel.h"

#include <cmath>

namespace varnholm {

CalendarPickerViewModel::CalendarPickerViewModel(const ICalendarPickerStyle& style)
    : StartDate(style.StartDate),
      EndDate(style.EndDate),
      FirstChoosableDate(style.FirstChoosableDate),
      MaximumMultiSelectableDays(style.MaximumMultiSelectableDays),
      MultiSelectionEnabled(style.MultiSelectionEnabled()),
      MaxDaysTotal(style.MaxDaysTotal) {
    StartDate.Subscribe(subscriptions_, [this](const QDateTime&) { UpdateNumberOfDays(); });
    EndDate.Subscribe(subscriptions_, [this](const QDateTime&) { UpdateNumberOfDays(); });
}

void CalendarPickerViewModel::UpdateNumberOfDays() {
    // Elapsed time is counted, not calendar dates: 1 June 10:00 to 3 June 12:00 is 50 hours, which
    // gives 3. An end before the start gives 0.
    const double seconds = static_cast<double>(StartDate.Value().secsTo(EndDate.Value()));
    const int days = static_cast<int>(std::ceil(seconds / 86400.0));
    numberOfDays_.SetValue(days > 0 ? days : 0);
}

}  // namespace varnholm
