#pragma once

#include "shopping/common/ShoppingEnvironment.h"

namespace varnholm {

class App;
class ViewFactory;

/// Registers the shopping screens' QML types.
void RegisterShoppingQmlTypes();

/// Maps the shopping view models to their controls and screens.
void RegisterShoppingMappings(ViewFactory& factory);

/// Wires the shopping feature into the app: its screens and the environment they reach. Call from
/// the app's feature registration.
void RegisterShoppingFeature(App& app, shopping::ShoppingEnvironment environment);

}  // namespace varnholm
