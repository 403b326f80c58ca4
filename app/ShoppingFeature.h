#pragma once

#include "shopping/common/ShoppingEnvironment.h"

namespace varnholm {

class App;

/// Registers the shopping screens' QML types.
void RegisterShoppingQmlTypes();

/// Wires the shopping feature into the app: its screens and the environment they reach. Call from
/// the app's feature registration.
void RegisterShoppingFeature(App& app, shopping::ShoppingEnvironment environment);

}  // namespace varnholm
