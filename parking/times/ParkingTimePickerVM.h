#pragma once

#include "ui/pickers/TimePickerControlViewModel.h"

namespace varnholm {

/// The time wheels of the parking time popup, drawable inside a popup.
class ParkingTimePickerVM : public TimePickerControlViewModel {
public:
    explicit ParkingTimePickerVM(QTime defaultTime) : TimePickerControlViewModel(defaultTime, 0, 23, 15) {}
};

}  // namespace varnholm
