/*
 * Maps a hall's availability to a text key and to a colour.
 */
#include "parking/common/ParkingAvailabilityUtil.h"

namespace varnholm::ParkingAvailabilityUtil {

QString GetStringKey(Availability availability) {
    switch (availability) {
    case Availability::Free: return QStringLiteral("Parking.SelectArea.Available");
    case Availability::Limited: return QStringLiteral("Parking.SelectArea.AlmostFull");
    // Full leaves the switch for the return below, which also catches a value outside the
    // enumeration, so an unknown state reads as full and not as free.
    case Availability::Full: break;
    }
    return QStringLiteral("Parking.SelectArea.Full");
}

ColorName GetColor(Availability availability) {
    switch (availability) {
    case Availability::Free: return ColorName::RemarkGreen;
    case Availability::Limited: return ColorName::RemarkOrange;
    case Availability::Full: break;
    }
    return ColorName::BackgroundDark;
}

}  // namespace varnholm::ParkingAvailabilityUtil
