#include "app/travel/TravelRoutes.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Templates.h"
#include "platform/time/Clock.h"
#include "services/models/ArrivalFlight.h"
#include "services/models/DepartureFlight.h"
#include "services/time/AirportTimeZone.h"
#include "shell/navigation/ShellController.h"
#include "shell/navigation/ViewManager.h"
#include "shell/util/ManagerRegistry.h"
#include "tools/gallery/GalleryEntries.h"
#include "travel/followed/MyFlightsScroller.h"
#include "travel/home/TravelPresenter.h"
#include "travel/map/MapPresenter.h"
#include "travel/survey/TargetGroupResearchSurvey.h"
#include "ui/controls/WebViewControl.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>

#include <functional>

namespace varnholm::gallery {
namespace {

/// A followed departure and arrival of the gallery's morning, invented for the carousel.
std::vector<std::shared_ptr<Flight>> FollowedFlights(const App& app) {
    const QDateTime now = app.GetClock().UtcNow();
    Departure departure;
    departure.Tag = QStringLiteral("gallery-dep");
    departure.FlightRouteAirports = QStringLiteral("Stockholm");
    departure.CodeShareFlights = QStringLiteral("VA123, SK4411");
    departure.ScheduledTime = now.addSecs(2 * 3600);
    departure.PublicRemarkCode = QStringLiteral("BOR");
    departure.PublicRemarkText = QStringLiteral("Boarding");
    departure.Gate = QStringLiteral("12");
    departure.CheckinMin = 201;
    departure.CheckinMax = 215;
    departure.BoardingTime = now.addSecs(5400);
    departure.DepartureTerminal = QStringLiteral("1");
    Arrival arrival;
    arrival.Tag = QStringLiteral("gallery-arr");
    arrival.FlightRouteAirports = QStringLiteral("Riga");
    arrival.CodeShareFlights = QStringLiteral("BT301");
    arrival.ScheduledTime = now.addSecs(1800);
    arrival.ArrivalTerminal = QStringLiteral("2B");
    arrival.Belt = 7;
    arrival.FirstBagOnBelt = now;
    return {std::make_shared<DepartureFlight>(departure, true), std::make_shared<ArrivalFlight>(arrival, true)};
}

void OpenHome(App& app) {
    app.Navigation().AddContentPresenter<TravelPresenter>(true);
}

/// Runs the app until `ready` holds, for at most 30 s of real time: a web page loads on the
/// engine's own threads, whatever the app's clock says. A page that is ready gets a moment more to
/// be drawn.
void RunUntil(App& app, const std::function<bool()>& ready) {
    auto* manual = dynamic_cast<ManualClock*>(&app.GetClock());
    const auto step = [manual] {
        if (manual) {
            manual->Advance(std::chrono::milliseconds(17));
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 17);
    };
    QElapsedTimer waited;
    waited.start();
    while (!ready() && waited.elapsed() < 30000) {
        step();
    }
    QElapsedTimer drawing;
    drawing.start();
    while (drawing.elapsed() < 1500) {
        step();
    }
}

/// Whether the web page of the screen on top has finished its first load.
bool WebPageShown(App& app) {
    for (WebViewControl* page : app.Shell().contentArea->GetComponentsInChildren<WebViewControl>()) {
        if (page->InitialLoadDone()) {
            return true;
        }
    }
    return false;
}

}  // namespace

void AddTravelEntries(std::vector<Entry>& entries) {
    entries.push_back({"TravelPresenter", OpenHome});
    entries.push_back({"FlightsPresenter", [](App& app) {
                           OpenHome(app);
                           TravelRoutes::OpenFlights();
                       }});
    entries.push_back({"SecurityForecastPresenter", [](App& app) {
                           OpenHome(app);
                           TravelRoutes::OpenSecurityForecast();
                       }});
    entries.push_back({"NewsroomPresenter", [](App& app) {
                           OpenHome(app);
                           TravelRoutes::OpenNewsroom();
                           RunUntil(app, [&app] { return WebPageShown(app); });
                       }});
    entries.push_back({"TrafficNewsPresenter", [](App& app) {
                           OpenHome(app);
                           TravelRoutes::OpenTrafficNews();
                           RunUntil(app, [&app] { return WebPageShown(app); });
                       }});
    entries.push_back({"MapPresenter", [](App& app) {
                           OpenHome(app);
                           app.Navigation().AddContentPresenter<MapPresenter>(false);
                           RunUntil(app, [&app] {
                               const MapPresenter* map = app.Navigation().GetPresenter<MapPresenter>();
                               return map && map->Status() == MapPresenter::LoadStatus::MapLoaded;
                           });
                       }});
    entries.push_back({"ContactUsPresenter", [](App& app) {
                           OpenHome(app);
                           TravelRoutes::OpenContactUs();
                       }});
    entries.push_back({"MyFlightsScroller", [](App& app) {
                           OpenHome(app);
                           scene::SceneObject* carousel = app.GetScene().GetTemplates().Instantiate(
                               QStringLiteral("controls/MyFlightsScroller"), app.Shell().contentArea);
                           auto* scroller = carousel ? carousel->GetComponent<MyFlightsScroller>() : nullptr;
                           if (!scroller) {
                               return;
                           }
                           carousel->SetAnchoredPosition({0, -200});
                           int index = 0;
                           for (const auto& flight : FollowedFlights(app)) {
                               if (FlightDetailsCardView* card =
                                       scroller->AddFlight(QStringLiteral("controls/FlightDetailsCardView"), index++)) {
                                   card->Init(flight);
                               }
                           }
                           scroller->Init();
                           if (!scroller->Flights().isEmpty()) {
                               scroller->Flights().front()->Expand();
                           }
                       }});
    entries.push_back({"TargetGroupResearchSurvey", [](App& app) {
                           OpenHome(app);
                           if (ManagerRegistry* registry = ManagerRegistry::Current()) {
                               if (const auto survey = registry->Find<TargetGroupResearchSurvey>()) {
                                   survey->Show();
                               }
                           }
                       }});
}

}  // namespace varnholm::gallery
