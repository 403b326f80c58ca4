/*
 * Keeps the picked and default times inside an hour range. Each real change of range refits both
 * times and only then notifies, so a listener that rebuilds its wheel reads values that already
 * fit.
 */
#include "ui/pickers/TimePickerControlViewModel.h"

#include <algorithm>
#include <stdexcept>

namespace varnholm {

TimePickerControlViewModel::TimePickerControlViewModel(QTime defaultTime, int minHour, int maxHour, int minutesStep)
    : SelectedTime(defaultTime), unfittedDefaultTime_(defaultTime), defaultTime_(defaultTime) {
    if (minutesStep < 1 || minutesStep > 59) {
        throw std::invalid_argument("Minutes step less than 1 or bigger than 59 doesn't make any sense");
    }
    // The step must be stored before SetRange, whose call to FitToRange uses it.
    minutesStep_ = minutesStep;
    SetRange(minHour, maxHour);
}

void TimePickerControlViewModel::SetRange(int minHour, int maxHour) {
    if (minHour == minHour_ && maxHour == maxHour_) {
        return;
    }
    minHour_ = minHour;
    maxHour_ = maxHour;
    // Refitting from the unfitted default lets a wider range bring it back: with step 15, a 20:00
    // default becomes 17:45 for hours 8 to 17 and 20:00 again for 8 to 22.
    defaultTime_ = FitToRange(unfittedDefaultTime_);
    SelectedTime.SetValue(FitToRange(SelectedTime.Value()));
    rangeUpdated_.OnNext(rx::Unit{});
}

QTime TimePickerControlViewModel::FitToRange(QTime time) const {
    const int lowest = minHour_ * 60;
    // Hours 8 to 17 with step 15 give 480 to 1065 minutes, so 18:10 (1090) becomes 17:45, while
    // 10:07 stays as it is, not rounded to a step. The max keeps the bounds in the order
    // std::clamp requires.
    const int highest = std::max(lowest, EffectiveMaxHour() * 60 + 60 - minutesStep_);
    const int minutes = std::clamp(time.hour() * 60 + time.minute(), lowest, highest);
    return QTime(minutes / 60, minutes % 60);
}

}  // namespace varnholm
