#pragma once

#include "account/cards/PaymentEnvironment.h"

namespace varnholm {

class App;
class BackendServices;

/// Registers the QML types of the cart, checkout and card screens.
void RegisterPaymentQmlTypes();

/// Wires the cart, checkout and saved cards into the app: their view mappings, the add-card
/// screen and the environment they reach. Call from the app's feature registration.
void RegisterPaymentFeature(App& app, PaymentEnvironment environment);

/// The environment over the services layer. The receipt openers belong to the shopping and parking
/// features and are left for the caller to set; `openUrl` opens the external browser.
PaymentEnvironment MakePaymentEnvironment(BackendServices& services, std::function<void(const QUrl&)> openUrl);

}  // namespace varnholm
