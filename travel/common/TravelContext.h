#pragma once

#include "platform/time/Clock.h"
#include "shell/localisation/FormatManager.h"
#include "shell/localisation/LocalizationPackage.h"
#include "travel/common/TravelServices.h"

#include <QDateTime>
#include <QUrl>

#include <functional>

namespace varnholm {

/// What the travel screens use of the app: its clock, texts and formats, the airport clock, and
/// the services behind the boards, the followed flights and analytics. The app object owns every
/// part and outlives the screens.
struct TravelContext {
    Clock& clock;
    const LocalizationPackage& texts;
    const FormatManager& formats;
    /// The server-corrected time in airport local time.
    std::function<QDateTime()> serverTime;
    IFlightBoard& flightBoard;
    IFollowedFlights& followedFlights;
    ITravelAnalytics& analytics;
    /// Opens an address outside the app (the browser, the dialler).
    std::function<void(const QUrl&)> openExternal;
};

}  // namespace varnholm
