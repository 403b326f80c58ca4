#pragma once

#include "parking/common/ParkingEnvironment.h"

namespace varnholm {

class BackendServices;

/// The parking screens' view of the backend, the session and the clock.
parking::ParkingEnvironment MakeParkingEnvironment(BackendServices& services, Clock& clock, QString parkingPhone);

}  // namespace varnholm
