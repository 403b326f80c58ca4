#pragma once

#include <QString>

namespace varnholm {

/// Where the travel entries of the side menu, the title bar and the gallery lead. Each opening
/// gets a screen of its own; the hand-built screens are reused.
namespace TravelRoutes {

void OpenFlights();
void OpenSecurityForecast();
/// The newsroom, first shown once the side menu has slid away.
void OpenNewsroom();
/// Traffic news: the list, or one article when its address is given.
void OpenTrafficNews(const QString& article = {});
void OpenContactUs();

}  // namespace TravelRoutes

}  // namespace varnholm
