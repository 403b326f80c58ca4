#include "app/travel/TravelFeature.h"

#include "app/App.h"
#include "app/travel/BackendFlightBoard.h"
#include "app/travel/BackendSecurityData.h"
#include "app/travel/SessionFollowedFlights.h"
#include "app/travel/TravelAnalytics.h"
#include "app/travel/TravelViews.h"
#include "services/time/TimeManager.h"
#include "shell/localisation/FormatManager.h"
#include "shell/localisation/LocalizationManager.h"
#include "shell/navigation/ViewManager.h"
#include "shell/util/ManagerRegistry.h"
#include "travel/flights/FlightsPresenterVM.h"
#include "travel/home/TravelPresenter.h"

namespace varnholm {

struct TravelFeature::Parts {
    std::unique_ptr<BackendFlightBoard> board;
    std::unique_ptr<BackendSecurityData> security;
    std::unique_ptr<SessionFollowedFlights> followed;
    std::unique_ptr<TravelAnalytics> analytics;
    std::shared_ptr<FormatManager> formats;
    std::shared_ptr<TravelContext> context;
    std::function<void(const QString&)> openConfigured;
};

TravelFeature::TravelFeature(Services services) : services_(std::move(services)), parts_(std::make_unique<Parts>()) {}

TravelFeature::~TravelFeature() = default;

void TravelFeature::SetConfiguredScreenOpener(std::function<void(const QString&)> open) {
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
        {},
        [parts = parts_.get()](const QString& configuration) {
            if (parts->openConfigured) {
                parts->openConfigured(configuration);
            }
        },
        {settings.websiteUrl, settings.websiteFinnishUrl, settings.termsOfUsePattern, settings.termsOfUsePageEnglish,
         settings.termsOfUsePageFinnish},
    });
    if (ManagerRegistry* registry = ManagerRegistry::Current()) {
        registry->Place(p.context);
    }
    RegisterTravelQmlTypes();
    AddTravelViewMappings(app.Navigation().ViewFactory());
    app.RegisterPresenter(&TravelPresenter::staticMetaObject, QString::fromLatin1(HomeScreenTemplate));
    app.SetHomePresenter(&TravelPresenter::staticMetaObject);
    app.SetMenuRoute(App::MenuRoute::Flights, [context = p.context] {
        ViewManager::Instance()->AddContentPresenter(
            std::make_shared<FlightsPresenterVM>(*context, FlightSearchVM::DatePopupOpener{}));
    });
}

}  // namespace varnholm
