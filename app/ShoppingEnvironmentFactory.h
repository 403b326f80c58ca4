#pragma once

#include "shopping/common/ShoppingEnvironment.h"

namespace varnholm {

class BackendServices;

/// What the shopping screens reach of the running app's services: the services repository, the
/// picture cache, the product lists of the backend and analytics. `services` outlives the result.
shopping::ShoppingEnvironment MakeShoppingEnvironment(BackendServices& services);

}  // namespace varnholm
