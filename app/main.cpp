#include "account/cart/ShoppingCart.h"
#include "app/App.h"
#include "app/AppSettings.h"
#include "app/BackendServices.h"
#include "app/ServiceQmlTypes.h"
#include "app/ShoppingEnvironmentFactory.h"
#include "app/ShoppingFeature.h"
#include "app/parking/ParkingFeature.h"
#include "app/travel/TravelFeature.h"
#include "platform/rx/Defer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Templates.h"
#include "platform/time/Clock.h"
#include "services/models/ModelContext.h"
#include "services/push/NotificationDisplay.h"
#include "services/push/NotificationView.h"
#include "services/storage/DataStoreManager.h"
#include "services/time/TimeManager.h"
#include "shell/localisation/LocalizationManager.h"
#include "shell/navigation/ShellController.h"
#include "shell/navigation/ViewManager.h"
#include "shopping/stores/StorePresenter.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQuickWindow>

#include <cstdio>
#include <exception>
#include <memory>

namespace {

bool HasDisplay() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty()) {
        return true;
    }
    return !qgetenv("DISPLAY").isEmpty() || !qgetenv("WAYLAND_DISPLAY").isEmpty();
}

/// Received notifications as banners over the screens, one at a time; a banner vibrates once.
std::unique_ptr<varnholm::NotificationDisplay> MakeBanners(varnholm::App& airport,
                                                           varnholm::BackendServices& services) {
    varnholm::scene::SceneObject* host = airport.Shell().overlayHost;
    return std::make_unique<varnholm::NotificationDisplay>(
        airport.GetClock(),
        [&airport, host]() -> std::shared_ptr<varnholm::INotificationBanner> {
            varnholm::scene::SceneObject* banner =
                airport.GetScene().GetTemplates().Instantiate(QStringLiteral("controls/NotificationView"), host);
            return banner ? varnholm::NotificationView::AsBanner(banner->GetComponent<varnholm::NotificationView>())
                          : nullptr;
        },
        &services.Device().Vibration(),
        varnholm::NotificationDisplay::Settings{
            .notificationDuration = 5, .vibrate = true, .closeAutomatically = true});
}

}  // namespace

int main(int argc, char* argv[]) {
    if (!HasDisplay()) {
        std::fputs("varnholm: no display found; use ./run gallery --out DIR to render the screens without one\n",
                   stderr);
        return 1;
    }
    // Web pages are loaded on first use, which needs a shared context from the start.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("varnholm"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VARNHOLM_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Varnholm Airport companion"));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption settingsOption(QStringLiteral("settings"), QStringLiteral("Read settings from FILE."),
                                            QStringLiteral("FILE"));
    parser.addOption(settingsOption);
    parser.process(app);

    if (!parser.isSet(settingsOption)) {
        std::fputs("varnholm: --settings FILE is required (see docs/ARCHITECTURE.md, Settings)\n", stderr);
        return 2;
    }
    QString error;
    const auto settings = varnholm::AppSettings::Load(parser.value(settingsOption), error);
    if (!settings) {
        std::fprintf(stderr, "varnholm: %s\n", qPrintable(error));
        return 2;
    }

    // The services outlive the app object, whose screens and managers still reach them while they end;
    // their destructor then flushes the save files.
    varnholm::SystemClock clock;
    varnholm::App* running = nullptr;
    std::unique_ptr<varnholm::BackendServices> services;
    try {
        services = std::make_unique<varnholm::BackendServices>(varnholm::BackendServices::Options{
            .settings = *settings,
            .clock = clock,
            .languageCode =
                [&running] { return running ? running->Localization().Package().LoadedLanguageCode() : QString(); },
            .device = nullptr,
            .secureStore = nullptr,
        });
    } catch (const std::exception& error) {
        std::fprintf(stderr, "varnholm: %s\n", error.what());
        return 2;
    }
    varnholm::RegisterServiceQmlTypes();

    varnholm::App::Options options;
    options.settings = *settings;
    options.clock = &clock;
    options.services = services->AppServices();
    // The cart belongs to the running app's registry: it is looked up when the title bar follows it.
    options.services.cartCount =
        varnholm::rx::Defer([] { return varnholm::ShoppingCart::Instance()->ProductCount.AsObservable(); });
    // The signed-in hand-off joins here once the account feature offers it; until then the page opens plainly.
    varnholm::ParkingFeature parking({
        .websiteSettings = [&services] { return services->Store().AppWebsiteSettings->GetOrFetchByDefaultId(); },
        .openUrlAsSignedIn = {},
    });
    varnholm::TravelFeature travel({services->Api(), services->User(), services->Analytics()});
    travel.SetConfiguredScreenOpener([](const QString& name) { varnholm::shopping::OpenStoreLandingPage(name); });
    options.registerFeatures = [&services, &parking, &travel](varnholm::App& app) {
        services->PublishManagers();
        travel.Register(app);
        varnholm::RegisterShoppingFeature(app, varnholm::MakeShoppingEnvironment(*services));
        parking.Register(app);
    };
    int result = 0;
    {
        varnholm::App airport(std::move(options));
        running = &airport;
        const varnholm::ModelContext models([time = services->Time()] { return time->ServerUTCTime(); },
                                            airport.Localization().Package());
        const varnholm::ModelContext::Scope modelScope(models);
        const auto banners = MakeBanners(airport, *services);
        services->SetShowBanner([&banners](const QString& title, const QString& text, std::function<void()> onClick) {
            banners->Show(title, text, std::move(onClick));
        });
        services->SetOpenHome([&airport] {
            varnholm::ViewManager& navigation = airport.Navigation();
            if (navigation.HomePresenterType()) {
                navigation.AddContentPresenter(navigation.HomePresenterType(), true);
            }
        });
        airport.Window().show();
        result = app.exec();
        services->SetShowBanner({});
        services->SetOpenHome({});
        running = nullptr;
    }
    services.reset();
    return result;
}
