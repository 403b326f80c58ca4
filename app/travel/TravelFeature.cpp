/*
 * Builds the travel screens' services and connects them to the app. The constructor only stores
 * the inputs; Register creates the adapters, gathers them in a TravelContext, builds the survey,
 * then shares both through the registry before the views, presenters and menu routes are set. The
 * context refers to objects owned by Parts, so the feature must outlive the screens that use it.
 * Store and device are optional, and the context fields that depend on them are set only when they
 * exist.
 */
#include "app/travel/TravelFeature.h"

#include "app/App.h"
#include "app/travel/BackendFlightBoard.h"
#include "app/travel/BackendSecurityData.h"
#include "app/travel/BackendTravelData.h"
#include "app/travel/SessionFollowedFlights.h"
#include "app/travel/TravelAnalytics.h"
#include "app/travel/TravelRoutes.h"
#include "app/travel/TravelViews.h"
#include "services/time/TimeManager.h"
#include "shell/localisation/FormatManager.h"
#include "shell/localisation/LocalizationManager.h"
#include "shell/navigation/ViewManager.h"
#include "shell/popups/OverlayManager.h"
#include "shell/util/ManagerRegistry.h"
#include "travel/contact/ContactUsPresenter.h"
#include "travel/home/TravelPresenter.h"
#include "travel/map/MapPresenter.h"
#include "travel/survey/TargetGroupResearchSurvey.h"

namespace varnholm {
// Owns what the context and the survey point at. Members are destroyed in reverse order, so the
// context and survey references held here go before the adapters above them.
struct TravelFeature::Parts {
    std::unique_ptr<BackendFlightBoard> board;
    std::unique_ptr<BackendSecurityData> security;
    std::unique_ptr<SessionFollowedFlights> followed;
    std::unique_ptr<TravelAnalytics> analytics;
    std::unique_ptr<BackendNewsData> news;
    std::unique_ptr<BackendServicesDirectory> directory;
    std::unique_ptr<UserTravelPreferences> preferences;
    std::shared_ptr<TargetGroupResearchSurvey> survey;
    std::shared_ptr<FormatManager> formats;
    std::shared_ptr<TravelContext> context;
    std::function<void(const QString&)> openConfigured;
};

TravelFeature::TravelFeature(Services services) : services_(std::move(services)), parts_(std::make_unique<Parts>()) {}

// Defined where Parts is complete, because unique_ptr needs the full type to delete it.
TravelFeature::~TravelFeature() = default;

TargetGroupResearchSurvey* TravelFeature::Survey() const {
    return parts_->survey.get();
}

void TravelFeature::SetConfiguredScreenOpener(std::function<void(const QString&)> open) {
    // May be set before or after Register, as the context's callback looks it up on each call.
    parts_->openConfigured = std::move(open);
}

void TravelFeature::Register(App& app) {
    Parts& p = *parts_;
    p.board = std::make_unique<BackendFlightBoard>(app.GetClock(), services_.api);
    p.security = std::make_unique<BackendSecurityData>(services_.api);
    p.followed = std::make_unique<SessionFollowedFlights>(services_.user);
    p.analytics = std::make_unique<TravelAnalytics>(services_.analytics);
    p.formats = FormatManager::Instance();
    const AppSettings& settings = app.GetOptions().settings;
    Clock& clock = app.GetClock();
    // Filled by position, so the order must follow the fields of TravelContext. Without
    // services_.serverTime, the app clock's UTC time is converted instead.
    p.context = std::make_shared<TravelContext>(TravelContext{
        clock,
        app.Localization().Package(),
        *p.formats,
        services_.serverTime ? services_.serverTime : std::function<QDateTime()>([&clock] {
            return TimeManager::UTCToVarnholmTime(clock.UtcNow());
        }),
        *p.board,
        *p.followed,
        *p.analytics,
        *p.security,
        app.GetOptions().services.openUrl,
        TravelRoutes::OpenSecurityForecast,
        [parts = parts_.get()](const QString& configuration) {
            // Until an opener is set, requests for a configured screen do nothing.
            if (parts->openConfigured) {
                parts->openConfigured(configuration);
            }
        },
        {settings.websiteUrl, settings.websiteFinnishUrl, settings.termsOfUsePattern, settings.termsOfUsePageEnglish,
         settings.termsOfUsePageFinnish, settings.mapUrl, settings.infoDeskServiceId, settings.customerServicePhone},
    });
    if (services_.store) {
        p.news = std::make_unique<BackendNewsData>(*services_.store);
        p.directory = std::make_unique<BackendServicesDirectory>(*services_.store);
        p.context->news = p.news.get();
        p.context->servicesDirectory = p.directory.get();
    }
    // Must exist before the survey below, which is built from it.
    p.preferences = std::make_unique<UserTravelPreferences>(services_.user);
    p.context->preferences = p.preferences.get();
    if (services_.device) {
        p.context->location = &services_.device->Location();
        p.context->compass = &services_.device->Compass();
    }
    // The popup is shown only if an overlay manager is running at that moment, and a text key with
    // no translation is shown as the key itself.
    p.survey = std::make_shared<TargetGroupResearchSurvey>(TargetGroupResearchSurvey::Environment{
        clock,
        *p.preferences,
        [](std::shared_ptr<SplashPopupVM> popup) {
            if (const auto overlay = OverlayManager::Instance()) {
                (void)overlay->Show(popup);
            }
        },
        [&app](const QString& key) { return app.Localization().Package().Text(key).value_or(key); },
        app.GetOptions().services.openUrl,
    });
    // The registry shares ownership of both objects, not of the adapters behind them.
    if (ManagerRegistry* registry = ManagerRegistry::Current()) {
        registry->Place(p.context);
        registry->Place(p.survey);
    }
    // Registered before the mappings and presenters, so the types are known to QML when a template
    // is first loaded.
    RegisterTravelQmlTypes();
    AddTravelViewMappings(app.Navigation().ViewFactory());
    app.RegisterPresenter(&TravelPresenter::staticMetaObject, QString::fromLatin1(HomeScreenTemplate));
    app.SetHomePresenter(&TravelPresenter::staticMetaObject);
    app.RegisterPresenter(&MapPresenter::staticMetaObject, QStringLiteral("MapPresenter"));
    app.SetMapPresenter(&MapPresenter::staticMetaObject);
    app.SetServiceOnMapSelector([](IPresenter* map, const std::shared_ptr<const Service>& service) {
        // A presenter of another type, or a null map or service, is ignored.
        if (auto* airportMap = dynamic_cast<MapPresenter*>(map); airportMap && service) {
            airportMap->SelectServiceOnMap(*service);
        }
    });
    app.RegisterPresenter(&ContactUsPresenter::staticMetaObject, QStringLiteral("ContactUsPresenter"));
    app.SetMenuRoute(App::MenuRoute::Security, TravelRoutes::OpenSecurityForecast);
    app.SetMenuRoute(App::MenuRoute::Newsroom, TravelRoutes::OpenNewsroom);
    app.SetMenuRoute(App::MenuRoute::ContactUs, TravelRoutes::OpenContactUs);
    app.SetTrafficNewsRoute([] { TravelRoutes::OpenTrafficNews(); });
    app.SetMenuRoute(App::MenuRoute::Flights, TravelRoutes::OpenFlights);
}

}  // namespace varnholm
