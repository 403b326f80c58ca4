#pragma once

#include "account/cards/PaymentEnvironment.h"

namespace varnholm {

class App;
struct AppSettings;
class BackendServices;
class Clock;
class PaymentGatewayAPI;

/// Registers the QML types of the cart, checkout and card screens.
void RegisterPaymentQmlTypes();

/// Wires the cart, checkout and saved cards into the app: their view mappings, the add-card
/// screen, the environment they reach and the gateway client (which may be null). Call from the
/// app's feature registration.
void RegisterPaymentFeature(App& app, PaymentEnvironment environment, std::shared_ptr<PaymentGatewayAPI> gateway);

/// The environment over the services layer. The receipt openers belong to the shopping and parking
/// features and are filled in by `FeatureLinks`; `openUrl` opens the external browser.
PaymentEnvironment MakePaymentEnvironment(BackendServices& services, std::function<void(const QUrl&)> openUrl);

/// The payment gateway's client with the account of the settings file; nothing in the app calls it.
std::shared_ptr<PaymentGatewayAPI> MakePaymentGateway(BackendServices& services, const AppSettings& settings,
                                                      Clock& clock);

}  // namespace varnholm
