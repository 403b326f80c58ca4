#pragma once

#include "platform/rx/ReactiveProperty.h"
#include "shell/binding/IUIViewModel.h"
#include "shell/popups/PopupResult.h"
#include "travel/flights/FlightDate.h"

#include <functional>
#include <memory>
#include <optional>

namespace varnholm {

/// The content of the date popup: the day on the wheel.
class FlightDatePickerVM : public BaseUIViewModel {
public:
    explicit FlightDatePickerVM(varnholm::FlightDate initial) : FlightDate(initial) {}
    rx::ReactiveProperty<varnholm::FlightDate> FlightDate;
};

/// The flights screen's header: the free-text search and the day filter.
class FlightSearchVM : public BaseUIViewModel {
public:
    /// Opens the date popup around the picker and reports how it was closed.
    using DatePopupOpener =
        std::function<void(std::shared_ptr<FlightDatePickerVM> picker, std::function<void(PopupResult)> closed)>;

    explicit FlightSearchVM(DatePopupOpener openDatePopup = {}) : openDatePopup_(std::move(openDatePopup)) {}

    rx::ReactiveProperty<std::optional<QString>> SearchString;
    rx::ReactiveProperty<std::optional<varnholm::FlightDate>> FlightDate;

    /// Opens the date popup on the current day (today when none is set); Ok applies the wheel's day.
    void OnDateTapped();

private:
    DatePopupOpener openDatePopup_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace varnholm
