/*
 * Connects the cart, checkout and saved-card screens to the app and builds what they work with.
 * MakePaymentEnvironment wraps the services in callbacks, so the screens reach the card store, API
 * and session without knowing BackendServices. RegisterPaymentFeature then registers the types,
 * mappings and presenters and places that environment, with the gateway client if there is one, in
 * the manager registry. The environment refers to the data store without owning it, so the
 * services have to outlive it.
 */
#include "app/account/PaymentFeature.h"

#include "account/cards/AddCardFormPageView.h"
#include "account/cards/AddCardPresenter.h"
#include "account/cards/MyCardsPresenter.h"
#include "account/cards/PaymentCardControl.h"
#include "account/cards/PaymentCardView.h"
#include "account/checkout/PaymentProductView.h"
#include "account/checkout/ShoppingCartItemControl.h"
#include "account/checkout/ShoppingCartPageControl.h"
#include "account/gateway/PaymentGatewayAPI.h"
#include "account/gateway/PaymentGatewayAPITest.h"
#include "app/App.h"
#include "app/AppSettings.h"
#include "app/BackendServices.h"
#include "platform/rx/Map.h"
#include "services/backend/TrevalisAPI.h"
#include "services/session/UserAccessData.h"
#include "services/session/UserData.h"
#include "services/storage/DataStoreManager.h"
#include "services/storage/ModelRepository.h"
#include "shell/binding/ViewFactory.h"
#include "shell/navigation/ViewManager.h"
#include "shell/util/ManagerRegistry.h"
#include "ui/progress/FailPresenter.h"
#include "ui/progress/ProgressPresenter.h"
#include "ui/progress/SuccessPresenter.h"

#include <QQmlEngine>

#include <stdexcept>

namespace varnholm {

void RegisterPaymentQmlTypes() {
    // Initialised once per process, so repeated calls register nothing more.
    static const bool registered = [] {
        constexpr const char* uri = "Varnholm.Payment";
        qmlRegisterType<PaymentCardControl>(uri, 1, 0, "PaymentCardControl");
        qmlRegisterType<ShoppingCartItemControl>(uri, 1, 0, "ShoppingCartItemControl");
        qmlRegisterType<ShoppingCartPageControl>(uri, 1, 0, "ShoppingCartPageControl");
        qmlRegisterType<MyCardsPresenter>(uri, 1, 0, "MyCardsPresenter");
        qmlRegisterType<AddCardPresenter>(uri, 1, 0, "AddCardPresenter");
        qmlRegisterType<AddCardFormPageView>(uri, 1, 0, "AddCardFormPageView");
        qmlRegisterType<PaymentGatewayAPITest>(uri, 1, 0, "PaymentGatewayAPITest");
        qmlRegisterType<PaymentCardView>(uri, 1, 0, "PaymentCardView");
        qmlRegisterType<PaymentProductView>(uri, 1, 0, "PaymentProductView");
        return true;
    }();
    (void)registered;
}

// Environment and gateway are taken by value and moved into the registry, so neither is usable
// after the final block.
void RegisterPaymentFeature(App& app, PaymentEnvironment environment, std::shared_ptr<PaymentGatewayAPI> gateway) {
    RegisterPaymentQmlTypes();
    ViewFactory& factory = app.Navigation().ViewFactory();
    factory.AddMapping<PaymentCardControlVM, PaymentCardControl>(QStringLiteral("controls/PaymentCardControl"));
    factory.AddMapping<ShoppingCartItemVM, ShoppingCartItemControl>(QStringLiteral("controls/ShoppingCartItemControl"));
    factory.AddMapping<ShoppingCartPageVM, ShoppingCartPageControl>(QStringLiteral("controls/ShoppingCartPageControl"));
    factory.AddMapping<MyCardsPresenterVM, MyCardsPresenter>(QStringLiteral("screens/MyCardsPresenter"));
    app.RegisterPresenter(&AddCardPresenter::staticMetaObject, QStringLiteral("AddCardPresenter"));
    // The card changes end on the shared result screens.
    app.RegisterPresenter(&ProgressPresenter::staticMetaObject, QStringLiteral("ProgressPresenter"));
    app.RegisterPresenter(&SuccessPresenter::staticMetaObject, QStringLiteral("SuccessPresenter"));
    app.RegisterPresenter(&FailPresenter::staticMetaObject, QStringLiteral("FailPresenter"));
    // Without a current registry both objects are released when the function returns, though the
    // views and presenters remain registered.
    if (ManagerRegistry* registry = ManagerRegistry::Current()) {
        registry->Place(std::make_shared<PaymentEnvironment>(std::move(environment)));
        // A null client is legal and is left out, so the registry is never handed an empty
        // pointer.
        if (gateway) {
            registry->Place(std::move(gateway));
        }
    }
}

// User, API and analytics are captured as shared pointers and stay alive with the callbacks. The
// receipt openers are not set here.
PaymentEnvironment MakePaymentEnvironment(BackendServices& services, std::function<void(const QUrl&)> openUrl) {
    PaymentEnvironment environment;
    const std::shared_ptr<UserData> user = services.User();
    const std::shared_ptr<TrevalisAPI> api = services.Api();
    // Held by reference only: the callbacks below that capture it are valid no longer than the
    // services object that owns the store.
    DataStoreManager& store = services.Store();
    // A factory and not a finished object: PaymentBackend::Over runs when the callback is called,
    // not while the environment is being put together.
    environment.paymentBackend = [user, api, &store, analytics = services.Analytics()] {
        // PaymentBackend::Over wants a shared pointer, but the store is not owned by one. The
        // aliasing constructor with an empty owner gives a pointer that has the store's address
        // and no reference count, so releasing it never deletes the store, and holding it does not
        // keep the store alive.
        return PaymentBackend::Over(user, api, std::shared_ptr<DataStoreManager>(std::shared_ptr<void>(), &store),
                                    analytics);
    };
    environment.cards = [&store] { return store.PaymentCards->GetOrFetchAll(false); };
    environment.clearCardsCache = [&store] { store.PaymentCards->ClearCache(); };
    environment.accessToken = [user] {
        return user->GetUserAccessData() | rx::Map([](const std::shared_ptr<UserAccessData>& data) {
                   // Missing access data and an empty token are treated alike. Throwing here stops
                   // the chain, so a card request built on this token is not sent with a blank
                   // one.
                   if (!data || data->accessToken.isEmpty()) {
                       throw std::runtime_error("no access data");
                   }
                   return data->accessToken;
               });
    };
    // A snapshot of the login state at the time of the call, not a subscription.
    environment.isLoggedIn = [user] { return user->IsLoggedIn().Value(); };
    environment.deleteCard = [api](const QString& token, int tokenId) { return api->DeleteCard(token, tokenId); };
    environment.setDefaultCard = [api](const QString& token, int tokenId) {
        return api->SetDefaultCard(token, PaymentCardSetDefaultRequest{tokenId});
    };
    environment.setCardNames = [api](const QString& token, const std::vector<PaymentCardChangeNameRequest>& names) {
        return api->SetCardNames(token, names);
    };
    environment.addCard = [api](const QString& token) { return api->AddCard(token); };
    environment.analytics = services.Analytics();
    // The view manager is looked up when the callback runs, so the environment can be built before
    // navigation exists; if there is still none, the call does nothing.
    environment.showHomeAsRoot = [] {
        if (const auto navigation = ViewManager::Instance()) {
            navigation->ShowHomeAsRoot();
        }
    };
    environment.openUrl = std::move(openUrl);
    return environment;
}

// Only builds the client from the settings; placing it in the registry is left to
// RegisterPaymentFeature.
std::shared_ptr<PaymentGatewayAPI> MakePaymentGateway(BackendServices& services, const AppSettings& settings,
                                                      Clock& clock) {
    QString url = settings.gatewayUrl.toString();
    // A loop and not a single test, so that several trailing slashes all go: "host/api//" becomes
    // "host/api/" and then "host/api". A path appended with a leading slash then does not end up
    // with a double one.
    while (url.endsWith(QLatin1Char('/'))) {
        url.chop(1);
    }
    return std::make_shared<PaymentGatewayAPI>(
        services.HttpLayer(),
        PaymentGatewaySettings{url, settings.gatewayAccount, settings.gatewayMerchant, settings.gatewayKeyId,
                               settings.gatewaySecret},
        clock);
}

}  // namespace varnholm
