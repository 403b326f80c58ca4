#pragma once

namespace varnholm {

class ViewFactory;

/// Registers the travel controls for their templates ("import Varnholm.Travel"), once per process.
void RegisterTravelQmlTypes();

/// The home screen's template, for the navigation manager's hand-built screens.
inline constexpr const char* HomeScreenTemplate = "TravelPresenter";

/// Tells the view factory which control and template draw each travel view model.
void AddTravelViewMappings(ViewFactory& factory);

}  // namespace varnholm
