#include "services/models/FlightBase.h"

namespace varnholm {

FlightBase::~FlightBase() = default;

bool FlightsEqual(const FlightBase* a, const FlightBase* b) {
    if (a == b) {
        return true;
    }
    return a && b && a->Equals(b);
}

}  // namespace varnholm
