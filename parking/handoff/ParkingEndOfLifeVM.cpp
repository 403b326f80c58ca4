/*
 * Fills the general web notice with parking's text keys and its Finnish and English pages. The
 * pages go in as pointers to settings members, so no address is written here.
 */
#include "parking/handoff/ParkingEndOfLifeVM.h"

namespace varnholm {

ParkingEndOfLifeVM::ParkingEndOfLifeVM(Environment environment)
    : WebNoticeVM({.titleKey = QStringLiteral("Parking.Title"),
                   .descriptionKey = QStringLiteral("Parking.AvailableFromWeb.Description"),
                   .buttonKey = QStringLiteral("Parking.AvailableFromWeb.CallToAction"),
                   .finnishPage = &AppWebsiteSettings::ParkingWebUrlFi,
                   .englishPage = &AppWebsiteSettings::ParkingWebUrlEn},
                  std::move(environment)) {}

}  // namespace varnholm
