#pragma once

#include "services/backend/ParkingModels.h"
#include "ui/styles/ColorName.h"

#include <QString>

namespace varnholm::ParkingAvailabilityUtil {

/// "Parking.SelectArea.Available", ".AlmostFull" or ".Full".
QString GetStringKey(Availability availability);
/// Green while free, orange when almost full, the dark text colour otherwise.
ColorName GetColor(Availability availability);

}  // namespace varnholm::ParkingAvailabilityUtil
