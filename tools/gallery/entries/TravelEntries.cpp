/*
 * Fills the gallery's list with entries that each bring a running app to one travel screen, popup
 * or card state. Every entry starts from the home screen and then goes on through a route, a
 * presenter or, for the carousel, a page built by hand. Where the next step needs loaded data, the
 * entry runs the app until the cards, web page or map have arrived, and only then acts on them.
 * The waits report nothing back, so the entries test what they find and leave the app where it
 * stands when something is absent.
 */
#include "app/travel/TravelRoutes.h"
#include "platform/rx/Disposable.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Templates.h"
#include "platform/time/Clock.h"
#include "platform/widgets/Picture.h"
#include "services/models/ArrivalFlight.h"
#include "services/models/DepartureFlight.h"
#include "shell/navigation/ShellController.h"
#include "shell/navigation/ViewManager.h"
#include "shell/util/ManagerRegistry.h"
#include "tools/gallery/GalleryEntries.h"
#include "tools/gallery/entries/RealTimeFrames.h"
#include "travel/common/TravelContext.h"
#include "travel/flights/FlightCardVM.h"
#include "travel/flights/FlightListVM.h"
#include "travel/flights/FlightsPresenter.h"
#include "travel/followed/MyFlightsScroller.h"
#include "travel/home/TravelPresenter.h"
#include "travel/map/MapPresenter.h"
#include "travel/survey/TargetGroupResearchSurvey.h"
#include "ui/controls/WebViewControl.h"

#include <QColor>
#include <QDateTime>

#include <functional>
#include <optional>

namespace varnholm::gallery {
namespace {

/// Runs the app until `ready` holds, for at most 30 s of real time: a web page loads on the
/// engine's own threads, whatever the app's clock says. A page that is ready gets a moment more to
/// be drawn.
void RunUntil(App& app, const std::function<bool()>& ready) {
    RunInRealTime(app.GetClock(), 30000, ready);
    // This run has no condition and also follows a wait that ran out, so a call can take about
    // 31.5 s. Nothing tells the caller which of the two happened; it has to look at its own data.
    RunInRealTime(app.GetClock(), 1500);
}

/// A boarding departure and an arrival at its belt from the gallery's own boards, fetched as the
/// app fetches them, so that the departure's card finds its flight and draws its forecast.
std::vector<std::shared_ptr<Flight>> FollowedFlights(App& app) {
    const auto context = RunningTravelContext();
    if (!context) {
        return {};
    }
    // There are two levels of emptiness here: the optional is unset until a reply comes, and the
    // list inside it can itself be null. The error callbacks store a null list, so a failed fetch
    // ends the wait below instead of holding it for the full 30 s.
    std::optional<DepartureArray> departures;
    std::optional<ArrivalArray> arrivals;
    // The callbacks write to the two optionals by reference. The subscriptions are declared after
    // them and are therefore destroyed first; keep that order.
    const rx::Disposable departuresRead = context->flightBoard.FetchDepartures().Subscribe(
        [&departures](const DepartureArray& list) { departures = list; },
        [&departures](rx::Error) { departures = DepartureArray(); });
    const rx::Disposable arrivalsRead =
        context->flightBoard.FetchArrivals().Subscribe([&arrivals](const ArrivalArray& list) { arrivals = list; },
                                                       [&arrivals](rx::Error) { arrivals = ArrivalArray(); });
    RunUntil(app, [&departures, &arrivals] { return departures && arrivals; });
    const QDateTime now = app.GetClock().UtcNow();
    std::vector<std::shared_ptr<Flight>> flights;
    // The first test asks whether an answer came at all, the second whether it holds a list.
    if (departures && *departures) {
        for (const auto& departure : **departures) {
            // The first boarding departure in the list's order is enough, hence the break.
            if (departure && departure->PublicRemarkCode == QStringLiteral("BOR")) {
                flights.push_back(std::make_shared<DepartureFlight>(*departure, true));
                break;
            }
        }
    }
    if (arrivals && *arrivals) {
        // The latest arrival whose bags have started to come, rather than one of yesterday's.
        std::shared_ptr<Arrival> latest;
        // There is no break: each match replaces the one before, so the last one in the list wins.
        // That is the latest only while the board lists its arrivals by time. With bags out for
        // 08:00 and 09:00, a flight at 11:00 and the clock at 10:00, the 09:00 one is kept.
        for (const auto& arrival : **arrivals) {
            if (arrival && arrival->Belt > 0 && arrival->FirstBagOnBelt && arrival->ScheduledTime <= now) {
                latest = arrival;
            }
        }
        if (latest) {
            flights.push_back(std::make_shared<ArrivalFlight>(*latest, true));
        }
    }
    // Holds two flights at most, the departure before the arrival, so the departure is the card
    // that the carousel entry expands when there is one.
    return flights;
}

void OpenHome(App& app) {
    app.Navigation().AddContentPresenter<TravelPresenter>(true);
}

/// Whether the web page of the screen on top has finished its first load.
bool WebPageShown(App& app) {
    // One finished page is enough. With no web view in the content area yet the answer is false,
    // so this can be polled from the moment a route is opened.
    for (WebViewControl* page : app.Shell().contentArea->GetComponentsInChildren<WebViewControl>()) {
        if (page->InitialLoadDone()) {
            return true;
        }
    }
    return false;
}

/// Opens the flights screen and runs the app until the departures tab lists its cards; the
/// screen's model, or null when it did not open.
std::shared_ptr<FlightsPresenterVM> OpenFlightsWithCards(App& app) {
    OpenHome(app);
    TravelRoutes::OpenFlights();
    std::shared_ptr<FlightsPresenterVM> model;
    // Looks the screen up afresh on every poll, since it may not exist during the first frames,
    // and leaves its model in the outer variable as a side effect. The first list is the
    // departures tab; items that are not flight cards are left out.
    const auto departureCards = [&app, &model]() -> std::vector<std::shared_ptr<FlightCardVM>> {
        const auto screens = app.Shell().contentArea->GetComponentsInChildren<FlightsPresenter>();
        model = screens.isEmpty() ? nullptr : screens.front()->ViewModel();
        std::vector<std::shared_ptr<FlightCardVM>> cards;
        if (model && !model->Lists().empty()) {
            for (const auto& item : model->Lists().front()->CardVMs.Value()) {
                if (auto card = std::dynamic_pointer_cast<FlightCardVM>(item)) {
                    cards.push_back(std::move(card));
                }
            }
        }
        return cards;
    };
    RunUntil(app, [&departureCards] { return !departureCards().empty(); });
    // This is the model seen by the last poll. It can be set although no card arrived in time,
    // which is why callers test the card as well.
    return model;
}

/// The departures tab's card at `index`, or null.
std::shared_ptr<FlightCardVM> DepartureCard(const FlightsPresenterVM& model, std::size_t index) {
    std::size_t seen = 0;
    for (const auto& item : model.Lists().front()->CardVMs.Value()) {
        // The counter moves only when the cast succeeds, so `index` counts flight cards and not
        // list items. For another item, card A and card B, index 1 skips the item, passes A at 0
        // and returns B.
        if (auto card = std::dynamic_pointer_cast<FlightCardVM>(item); card && seen++ == index) {
            return card;
        }
    }
    return nullptr;
}

}  // namespace

// Names must be unique: the gallery saves each picture as NAME.png, and a live run opens the first
// entry whose name is equal.
void AddTravelEntries(std::vector<Entry>& entries) {
    entries.push_back({"TravelPresenter", OpenHome});
    entries.push_back({"FlightsPresenter", [](App& app) {
                           OpenHome(app);
                           TravelRoutes::OpenFlights();
                       }});
    entries.push_back({"FlightsPresenter.Details", [](App& app) {
                           if (const auto model = OpenFlightsWithCards(app)) {
                               // Indexes start at 0, so this is the second card.
                               if (const auto card = DepartureCard(*model, 1)) {
                                   card->ToggleDetails();
                               }
                           }
                       }});
    entries.push_back({"FlightsPresenter.MyFlights", [](App& app) {
                           if (const auto model = OpenFlightsWithCards(app)) {
                               // Marks the first and the fourth card. With fewer than four cards
                               // the missing one is skipped and the tab still opens.
                               for (const std::size_t index : {0, 3}) {
                                   if (const auto card = DepartureCard(*model, index)) {
                                       card->ToggleMyFlight();
                                   }
                               }
                               // Comes last, after the cards have been picked from the departures
                               // list.
                               model->TabPageVM->SelectTab(FlightsPresenterVM::MyFlightsTab);
                           }
                       }});
    entries.push_back({"FlightsPresenter.DatePopup", [](App& app) {
                           if (const auto model = OpenFlightsWithCards(app)) {
                               model->SearchVM->OnDateTapped();
                           }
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
                               // The presenter may be null at first, and any status other than
                               // MapLoaded keeps the wait going until its time limit.
                               return map && map->Status() == MapPresenter::LoadStatus::MapLoaded;
                           });
                       }});
    entries.push_back({"ContactUsPresenter", [](App& app) {
                           OpenHome(app);
                           TravelRoutes::OpenContactUs();
                       }});
    entries.push_back({"MyFlightsScroller", [](App& app) {
                           OpenHome(app);
                           // The carousel has no host screen in this build: it is shown on a plain
                           // page of its own, below the title bar.
                           auto* page = new scene::SceneObject();
                           page->SetName(QStringLiteral("CarouselPage"));
                           page->SetParent(app.Shell().contentArea);
                           page->FillParent();
                           page->AddComponent<widgets::Picture>()->SetColor(QColor(0xF2, 0xF5, 0xF9));
                           scene::SceneObject* carousel = app.GetScene().GetTemplates().Instantiate(
                               QStringLiteral("controls/MyFlightsScroller"), page);
                           // Covers both a template that yields no object and one without the
                           // scroller component; the entry then ends with the plain page.
                           auto* scroller = carousel ? carousel->GetComponent<MyFlightsScroller>() : nullptr;
                           if (!scroller) {
                               return;
                           }
                           carousel->SetAnchoredPosition({0, -72});
                           int index = 0;
                           // The fetch runs the app's frames while the carousel is already in the
                           // scene, still without cards.
                           for (const auto& flight : FollowedFlights(app)) {
                               if (FlightDetailsCardView* card =
                                       scroller->AddFlight(QStringLiteral("controls/FlightDetailsCardView"), index++)) {
                                   card->Init(flight);
                               }
                           }
                           // Runs once, after all the cards have been added, and before one of
                           // them is expanded.
                           scroller->Init();
                           if (!scroller->Flights().isEmpty()) {
                               scroller->Flights().front()->Expand();
                           }
                       }});
    entries.push_back({"TargetGroupResearchSurvey", [](App& app) {
                           OpenHome(app);
                           // Without a registry or a registered survey the home screen stays as it
                           // is.
                           if (ManagerRegistry* registry = ManagerRegistry::Current()) {
                               if (const auto survey = registry->Find<TargetGroupResearchSurvey>()) {
                                   survey->Show();
                               }
                           }
                       }});
}

}  // namespace varnholm::gallery
