/*
 * Turns a followed-flight record into the app's own flight type, copying the half that its
 * IsDeparture flag selects.
 */
#include "services/models/BackendFlights.h"

#include "services/models/ArrivalFlight.h"
#include "services/models/DepartureFlight.h"

namespace varnholm::Flights {

std::shared_ptr<varnholm::Flight> Flight::ToSpecificFlight() const {
    if (IsDeparture) {
        return std::make_shared<DepartureFlight>(*this, false);
    }
    return std::make_shared<ArrivalFlight>(*this, false);
}

}  // namespace varnholm::Flights
