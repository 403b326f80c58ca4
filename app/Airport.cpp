/*
 * Assembles the running app and takes it apart again. The constructor builds the clock, the
 * services and the feature objects, then the app, whose registration callback connects the
 * features to it, and finally the parts that need a finished app: the model context, the banners
 * and the service hooks. Services and features are built before the app yet need to reach it
 * later, so their callbacks go through the shared Parts and look the app up when they are called.
 * The destructor first cuts the hooks, then ends everything in the reverse order of building.
 */
#include "app/Airport.h"

#include "account/cart/ShoppingCart.h"
#include "app/BackendServices.h"
#include "app/FeatureLinks.h"
#include "app/ServiceQmlTypes.h"
#include "app/ShoppingEnvironmentFactory.h"
#include "app/ShoppingFeature.h"
#include "app/account/AccountFeature.h"
#include "app/account/PaymentFeature.h"
#include "app/parking/ParkingEnvironmentFactory.h"
#include "app/parking/ParkingFeature.h"
#include "app/travel/TravelFeature.h"
#include "platform/rx/Defer.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Templates.h"
#include "platform/time/Clock.h"
#include "services/models/ModelContext.h"
#include "services/pictures/AssetManager.h"
#include "services/push/NotificationDisplay.h"
#include "services/push/NotificationView.h"
#include "services/push/PushNotificationManager.h"
#include "services/storage/DataStoreManager.h"
#include "services/time/TimeManager.h"
#include "shell/localisation/LocalizationManager.h"
#include "shell/navigation/ShellController.h"
#include "shell/navigation/ViewManager.h"
#include "shopping/receipts/MyReceiptsPresenter.h"
#include "shopping/stores/StorePresenter.h"

#include <QCoreApplication>

#include <optional>

namespace varnholm {
namespace {

/// Received notifications as banners over the screens, one at a time; a banner vibrates once.
std::unique_ptr<NotificationDisplay> MakeBanners(App& app, BackendServices& services) {
    scene::SceneObject* host = app.Shell().overlayHost;
    return std::make_unique<NotificationDisplay>(
        app.GetClock(),
        [&app, host]() -> std::shared_ptr<INotificationBanner> {
            // Each banner is a new instance of the template under the overlay host; when the
            // template gives no object, the display receives null instead of a banner.
            scene::SceneObject* banner =
                app.GetScene().GetTemplates().Instantiate(QStringLiteral("controls/NotificationView"), host);
            return banner ? NotificationView::AsBanner(banner->GetComponent<NotificationView>()) : nullptr;
        },
        &services.Device().Vibration(),
        NotificationDisplay::Settings{.notificationDuration = 5, .vibrate = true, .closeAutomatically = true});
}

}  // namespace

// Members are declared in the order they are built and end in reverse: the app before the features,
// the features before the services they reach.
struct Airport::Parts {
    // Set only when the caller brings no clock. It comes first so that it ends last, after the
    // services and the app that use it.
    std::unique_ptr<SystemClock> ownClock;
    // Does not own the app. It is null until the App constructor has returned and again once the
    // app has ended, so callbacks can test it.
    App* running = nullptr;
    std::unique_ptr<BackendServices> services;
    std::unique_ptr<AccountFeature> account;
    std::unique_ptr<ParkingFeature> parking;
    std::unique_ptr<TravelFeature> travel;
    std::unique_ptr<App> app;
    std::unique_ptr<ModelContext> models;
    // Optional because it can begin only when models exists; it refers to that object and must end
    // before it.
    std::optional<ModelContext::Scope> modelScope;
    std::unique_ptr<NotificationDisplay> banners;
    // Keeps the wait for the language alive, so that it can be cancelled before the app goes.
    rx::Disposable pushMigration;
};

// Parts lives on the heap and stays at one address, which lets the callbacks below hold references
// to it. If a later step throws, ~Airport does not run, and the order of the members alone decides
// how the finished parts end.
Airport::Airport(Options options) : parts_(std::make_unique<Parts>()) {
    Parts& parts = *parts_;
    Clock* clock = options.clock;
    if (!clock) {
        parts.ownClock = std::make_unique<SystemClock>();
        clock = parts.ownClock.get();
    }
    parts.services = std::make_unique<BackendServices>(BackendServices::Options{
        .settings = options.settings,
        .clock = *clock,
        .languageCode =
            [&parts] {
                // The services exist before the app, so a request for the language may come too
                // early; it then gets an empty code.
                return parts.running ? parts.running->Localization().Package().LoadedLanguageCode() : QString();
            },
        .device = std::move(options.device),
        .secureStore = std::move(options.secureStore),
    });
    RegisterServiceQmlTypes();
    BackendServices& services = *parts.services;
    if (options.beforeStart) {
        options.beforeStart(services);
    }

    App::Options app;
    app.settings = options.settings;
    app.clock = clock;
    app.language = options.language;
    app.windowSize = options.windowSize;
    app.services = services.AppServices();
    // The cart belongs to the running app's registry: it is looked up when the title bar follows it.
    app.services.cartCount = rx::Defer([] { return ShoppingCart::Instance()->ProductCount.AsObservable(); });

    parts.account = std::make_unique<AccountFeature>(AccountFeature::Services{
        .api = services.Api(),
        .user = services.User(),
        .analytics = services.Analytics(),
        .serverUtcNow = [time = services.Time()] { return time->ServerUTCTime(); },
        .devicePushToken = [push = services.Push()] { return push ? push->Status().Token : QString(); },
        .appVersion = QCoreApplication::applicationVersion().isEmpty() ? QStringLiteral("1.0.0")
                                                                       : QCoreApplication::applicationVersion(),
        .pictureFolder = [&services] { return services.Assets().ApplicationAssetPath(); },
        .openReceipts = FeatureLinks::OpenReceipts,
        .openCards = FeatureLinks::OpenCards,
        .openVoucher = shopping::OpenVoucher,
        .forgetOrder = [&services](int orderId) { services.Store().Orders->RemoveFromCache(orderId); },
    });
    // Takes a function instead of the app, which does not exist yet; the function returns null
    // until running is set. The account feature is passed directly and therefore has to be built
    // first.
    const FeatureLinks links([&parts] { return parts.running; }, *parts.account);
    parking::ParkingEnvironment parking =
        MakeParkingEnvironment(services, *clock, options.settings.parkingServicePhone);
    // The links go in before the environment is moved into the parking feature; afterwards this
    // local is no longer usable.
    links.Link(parking);
    parts.parking = std::make_unique<ParkingFeature>(ParkingFeature::Services{
        .websiteSettings = [&services] { return services.Store().AppWebsiteSettings->GetOrFetchByDefaultId(); },
        .openUrlAsSignedIn =
            [&parts](const QString& url, const QString& tokenParameter) {
                // Looks up the account feature at the time of the call, so parking uses the same
                // signed-in opening as the account pages.
                parts.account->OpenUrlAsSignedIn(url, tokenParameter);
            },
        .parking = std::move(parking),
    });
    parts.travel = std::make_unique<TravelFeature>(TravelFeature::Services{
        services.Api(), services.User(), services.Analytics(), {}, &services.Store(), &services.Device()});
    parts.travel->SetConfiguredScreenOpener([](const QString& name) { shopping::OpenStoreLandingPage(name); });
    auto gateway = MakePaymentGateway(services, options.settings, *clock);
    // Works with the app it is given and not with parts.running, which is set only after the App
    // constructor returns. The openUrl function is copied here because app is moved away below;
    // links and gateway are copied too, since the callback may outlive these locals.
    app.registerFeatures = [&parts, &services, openUrl = app.services.openUrl, gateway, links](App& running) {
        // The managers are published before the first feature registers, so the features below can
        // count on them.
        services.PublishManagers();
        parts.travel->Register(running);
        // Shopping and payment follow the same three steps: make the environment, link it to the
        // other features, then move it into the registration. Linking has to come before the move.
        shopping::ShoppingEnvironment shopping = MakeShoppingEnvironment(services);
        links.Link(shopping);
        RegisterShoppingFeature(running, std::move(shopping));
        PaymentEnvironment payment = MakePaymentEnvironment(services, openUrl);
        links.Link(payment);
        RegisterPaymentFeature(running, std::move(payment), gateway);
        parts.parking->Register(running);
        parts.account->Register(running);
        // The menu entry goes through parts, so the account feature is looked up on each use.
        running.SetMenuRoute(App::MenuRoute::Account, [&parts] { parts.account->OpenAccount(); });
    };

    parts.app = std::make_unique<App>(std::move(app));
    // From here on the language callback and the feature links find the app.
    parts.running = parts.app.get();
    // Built after the app because it needs the app's localisation package. Its time comes from the
    // time service and not from the clock option.
    parts.models = std::make_unique<ModelContext>([time = services.Time()] { return time->ServerUTCTime(); },
                                                  parts.app->Localization().Package());
    parts.modelScope.emplace(*parts.models);
    parts.banners = MakeBanners(*parts.app, services);
    // Runs off the app's language signal, so it can be set up only now; the returned handle is
    // kept because the destructor has to cancel it.
    parts.pushMigration = services.User()->MigratePushSubscriptionsOnceLanguageIsReady(
        parts.app->Localization().LanguageInitialized().AsObservable());
    // Set after the banners are made, since the callback uses them without a check.
    services.SetShowBanner([&parts](const QString& title, const QString& text, std::function<void()> onClick) {
        parts.banners->Show(title, text, std::move(onClick));
    });
    services.SetOpenHome([&parts] { parts.app->Navigation().ShowHomeAsRoot(); });
    // The first frame runs before the window is shown, so that the first picture drawn is the first
    // screen started and laid out, beginning its fade-in, rather than the unstarted screen at full
    // strength, which the next frame would hide again.
    parts.app->GetScene().Frames().RunFrame();
}

Airport::~Airport() {
    Parts& parts = *parts_;
    // The services outlive the banners and the app, so both hooks are emptied first; otherwise a
    // late notification could reach an object that has ended.
    parts.services->SetShowBanner({});
    parts.services->SetOpenHome({});
    // Cancelled while the app and its language signal still exist.
    parts.pushMigration.Dispose();
    parts.banners.reset();
    // The scope refers to models, so it goes first; models in turn goes before the app whose
    // localisation package it was given.
    parts.modelScope.reset();
    parts.models.reset();
    parts.app.reset();
    // Cleared before the features and services end, so that a language request from them now gets
    // an empty code and does not touch the ended app.
    parts.running = nullptr;
    // The features go before the services because they hold references to them, such as the store
    // and the device.
    parts.travel.reset();
    parts.parking.reset();
    parts.account.reset();
    parts.services.reset();
}

// The reference is valid only as long as this Airport; the same holds for Services below.
App& Airport::GetApp() const {
    return *parts_->app;
}

BackendServices& Airport::Services() const {
    return *parts_->services;
}

}  // namespace varnholm
