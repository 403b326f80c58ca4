#pragma once

#include "shopping/common/ShoppingEnvironment.h"

namespace varnholm {

class BackendServices;

/// What the shopping screens reach of the running app's services: the repositories, the picture
/// cache, the backend's product lists and order calls, the user file and analytics. `services`
/// outlives the result. The hooks into other features (checkout, the login chooser, the parking
/// receipt and map, the title bar's cart, the map, the event broker, the signed-in hand-off) are
/// filled in by `FeatureLinks`.
shopping::ShoppingEnvironment MakeShoppingEnvironment(BackendServices& services);

}  // namespace varnholm
