#include "travel/flights/FlightSearchVM.h"

namespace varnholm {

void FlightSearchVM::OnDateTapped() {
    if (!openDatePopup_) {
        return;
    }
    auto picker = std::make_shared<FlightDatePickerVM>(FlightDate.Value().value_or(varnholm::FlightDate::Today));
    // The header may be gone by the time the popup closes; the result then has nowhere to go.
    openDatePopup_(picker, [this, alive = std::weak_ptr<bool>(alive_), picker](PopupResult result) {
        if (result == PopupResult::Ok && !alive.expired()) {
            FlightDate.SetValue(picker->FlightDate.Value());
        }
    });
}

}  // namespace varnholm
