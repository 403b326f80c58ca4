#pragma once

#include "ui/styles/CalendarPickerStyle.h"

#include "shell/binding/ICustomControlViewModel.h"

#include "platform/rx/ReactiveProperty.h"

namespace varnholm {

/// The calendar's model: the picked first and last day, the window of choosable days and the mode.
class CalendarPickerViewModel : public ICustomControlViewModel {
public:
    explicit CalendarPickerViewModel(const ICalendarPickerStyle& style);

    rx::ReactiveProperty<QDateTime> StartDate;
    rx::ReactiveProperty<QDateTime> EndDate;
    const QDateTime FirstChoosableDate;
    const int MaximumMultiSelectableDays;
    const bool MultiSelectionEnabled;
    const int MaxDaysTotal;
    rx::ReactiveProperty<bool> IsCurrentCalendarDateValid{false};

    /// Whole days from the first to the last picked day, rounded up and never below 0.
    rx::ReadOnlyReactiveProperty<int> NumberOfDays() const { return numberOfDays_.AsReadOnly(); }

private:
    void UpdateNumberOfDays();

    rx::ReactiveProperty<int> numberOfDays_{0};
    rx::CompositeDisposable subscriptions_;
};

}  // namespace varnholm
