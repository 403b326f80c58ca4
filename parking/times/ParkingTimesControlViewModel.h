#pragma once

#include "shell/binding/ICustomControlViewModel.h"
#include "ui/pickers/DateTimeControlViewModel.h"

#include <functional>
#include <memory>

namespace varnholm {

/// What the arrival and departure fields are made of, and what their taps do.
struct IParkingTimesControlStyle {
    std::shared_ptr<DateTimeControlViewModel> ArrivalDate;
    std::shared_ptr<DateTimeControlViewModel> DepartureDate;
    std::function<void()> OnDateTapped;
    std::function<void()> OnArrivalTimeTapped;
    std::function<void()> OnDepartureTimeTapped;
};

/// The page's own fields and actions.
struct ParkingTimesControlStyle : IParkingTimesControlStyle {};

/// The arrival and departure fields side by side; one calendar serves both dates.
class ParkingTimesControlViewModel : public ICustomControlViewModel {
public:
    explicit ParkingTimesControlViewModel(const IParkingTimesControlStyle& style)
        : ArrivalDate(style.ArrivalDate), DepartureDate(style.DepartureDate) {
        ArrivalDate->OnDateTapped.SetValue(style.OnDateTapped);
        DepartureDate->OnDateTapped.SetValue(style.OnDateTapped);
        ArrivalDate->OnTimeTapped.SetValue(style.OnArrivalTimeTapped);
        DepartureDate->OnTimeTapped.SetValue(style.OnDepartureTimeTapped);
    }

    const std::shared_ptr<DateTimeControlViewModel> ArrivalDate;
    const std::shared_ptr<DateTimeControlViewModel> DepartureDate;
};

}  // namespace varnholm
