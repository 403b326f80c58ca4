#pragma once

#include "shell/binding/ICustomControlViewModel.h"

#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"

#include <QTime>

namespace varnholm {

/// The time picker's model: the picked time, the hour range of the hour wheel and the minute step.
class TimePickerControlViewModel : public ICustomControlViewModel {
public:
    /// Fails with `std::invalid_argument` for a minute step outside 1 to 59.
    TimePickerControlViewModel(QTime defaultTime, int minHour, int maxHour, int minutesStep);

    rx::ReactiveProperty<QTime> SelectedTime;

    int MinutesStep() const { return minutesStep_; }
    int MinHour() const { return minHour_; }
    int MaxHour() const { return maxHour_; }

    /// The last hour the wheel offers: `MaxHour`, or 23 when the range is given upside down.
    int EffectiveMaxHour() const { return maxHour_ < minHour_ ? 23 : maxHour_; }

    /// The constructor's default time, fitted to the current range.
    QTime DefaultTime() const { return defaultTime_; }

    /// Stores a new hour range and fits the times into it; the same range changes nothing.
    void SetRange(int minHour, int maxHour);

    /// The time limited to the range: from the first hour to the last step of the last hour.
    QTime FitToRange(QTime time) const;

    /// Raised after every change of the range.
    rx::Observable<rx::Unit> RangeUpdated() const { return rangeUpdated_.AsObservable(); }

private:
    QTime unfittedDefaultTime_;
    QTime defaultTime_;
    int minutesStep_;
    int minHour_ = 0;
    int maxHour_ = 0;
    rx::Subject<rx::Unit> rangeUpdated_;
};

}  // namespace varnholm
