/*
 * Builds the three tabs of the flights screen and turns the poller's lists into the cards that
 * each tab shows. Each source passes through ApplyFilters, which indexes the list and combines it
 * with the search text and the day. The resulting stream feeds the tab's list model and the search
 * analytics, and for the followed flights also the flash of their tab. Tab order is shared by
 * kTabs, the sources, the reloads and the tab constants, so these have to change together.
 */
#include "travel/flights/FlightsPresenterVM.h"

#include "platform/rx/CombineLatest.h"
#include "platform/rx/DistinctUntilChanged.h"
#include "platform/rx/Filter.h"
#include "platform/rx/Map.h"
#include "platform/rx/Scan.h"
#include "platform/rx/Share.h"
#include "platform/rx/Switch.h"
#include "shell/util/Debug.h"
#include "travel/flights/FlightIndex.h"
#include "travel/flights/FlightsPollingService.h"

#include <algorithm>
#include <cstdint>

namespace varnholm {
namespace {

// The title goes into error keys and analytics names, labelKey into the tab button; the two flags
// are handed to ApplyFilters.
struct TabDefinition {
    const char* title;
    const char* labelKey;
    bool filterByStatus;
    bool newestFirst;
};

// Indexed by the tab constants. The followed flights skip the status rule, so a flight that has
// left stays on their list.
constexpr TabDefinition kTabs[] = {
    {"Departures", "Flights.Departures", true, false},
    {"Arrivals", "Flights.Arrivals", true, false},
    {"MyFlights", "Flights.Favorites", false, true},
};

using IndexResult = PollResult<FlightIndex>;

/// A tab's latest index, with the card maker and the texts' revision that its card data came from.
struct IndexState {
    IndexResult result;
    std::shared_ptr<const CardFactory> makeCard;
    std::uint64_t textsRevision = 0;
};

}  // namespace

FlightsPresenterVM::FlightsPresenterVM(TravelContext& context, FlightSearchVM::DatePopupOpener openDatePopup)
    : FlightsPresenterVM(context, std::move(openDatePopup),
                         std::make_shared<FlightsPollingService>(context.clock, context.flightBoard,
                                                                 context.followedFlights, context.analytics)) {}

FlightsPresenterVM::FlightsPresenterVM(TravelContext& context, FlightSearchVM::DatePopupOpener openDatePopup,
                                       std::shared_ptr<IFlightsPollingService> poller)
    : SearchVM(std::make_shared<FlightSearchVM>(std::move(openDatePopup))),
      context_(context),
      poller_(std::move(poller)) {
    // Comes last because it reads SearchVM and poller_, which the initialisers above have set.
    CreateTabPages();
}

FlightsPresenterVM::~FlightsPresenterVM() {
    // The presenter may have called StopPolling already, so everything it does has to bear a
    // second run.
    StopPolling();
}

void FlightsPresenterVM::StopPolling() {
    poller_->StopPolling();
    subscriptions_.Dispose();
    for (const auto& list : lists_) {
        list->Finish();
    }
}

void FlightsPresenterVM::CreateTabPages() {
    const auto search = SearchVM->SearchString.AsObservable();
    const auto date = SearchVM->FlightDate.AsObservable() |
                      rx::Map([this](const std::optional<FlightDate>& value) { return FlightDateToDateTime(value); });
    // Source i, reload i and kTabs[i] are paired in the loop below.
    const rx::Observable<FlightsResult> sources[] = {poller_->Departures(), poller_->Arrivals(), poller_->MyFlights()};
    const std::function<void()> reloads[] = {[this] { poller_->ForceLoadDepartures(); },
                                             [this] { poller_->ForceLoadArrivals(); },
                                             [this] { poller_->ForceLoadMyFlights(); }};

    std::vector<rx::Observable<FlightCardsResult>> cardStreams;
    LightTabPageStyle style;
    style.IsShadowVisible = false;
    for (int i = 0; i < 3; ++i) {
        const TabDefinition& tab = kTabs[i];
        // The search text and the day are the same streams for each tab, so one search filters all
        // three.
        auto cards = ApplyFilters(sources[i], search, date, tab.filterByStatus, tab.newestFirst);
        auto list = std::make_shared<FlightListVM>(
            cards, LocalizedErrorKey(QString::fromLatin1(tab.title), search, date), reloads[i], context_.formats);
        lists_.push_back(list);
        cardStreams.push_back(cards);
        style.Tabs.push_back({list, std::nullopt, QString::fromLatin1(tab.labelKey), true});
    }
    // The type needs its namespace here because the member of the same name hides it inside the
    // class.
    TabPageVM = std::make_shared<varnholm::TabPageVM>(style);
    HeaderContentVM = std::make_shared<varnholm::HeaderContentVM>(SearchVM, TabPageVM);

    // A change in the number of followed flights flashes their tab unless it is already shown.
    (cardStreams[MyFlightsTab] | rx::Filter([](const FlightCardsResult& result) { return !result.IsFailure(); }) |
     rx::Map([](const FlightCardsResult& result) { return result.Value->shown.size(); }) | rx::DistinctUntilChanged())
        .Subscribe(subscriptions_, [this](const std::size_t&) {
            // The number is that of the filtered cards, and the first one counts as a change too:
            // 3, 3, 4 arrives here twice, for the first 3 and for the 4.
            if (TabPageVM->ActiveTab.Value() != MyFlightsTab) {
                TabPageVM->HighlightTab(MyFlightsTab, ColorName::VeryBrightBlue);
            }
        });

    TabPageVM->ActiveTab.Subscribe(subscriptions_, [this](const int& index) {
        if (index >= 0 && index < 3) {
            context_.analytics.ScreenView(QStringLiteral("Flights: ") + QString::fromLatin1(kTabs[index].title));
        }
    });

    (TabPageVM->ActiveTab.AsObservable() | rx::SwitchMap([cardStreams](const int& index) {
         // Only the active tab's stream is followed; a tab change drops the former one. The index
         // is clamped because the access is unchecked: -1 reads stream 0 and 7 reads stream 2.
         const auto& stream = cardStreams[static_cast<std::size_t>(std::clamp(index, 0, 2))];
         return stream | rx::Filter([](const FlightCardsResult& result) { return !result.IsFailure(); }) |
                rx::Map([index](const FlightCardsResult& result) {
                    // The index travels with the count, so the report names the tab that was
                    // counted.
                    return std::make_pair(index, static_cast<int>(result.Value->shown.size()));
                });
     })).Subscribe(subscriptions_, [this](const std::pair<int, int>& found) {
        // With only a day chosen the text is empty and nothing is reported.
        const QString text = SearchVM->SearchString.Value().value_or(QString());
        if (!text.isEmpty()) {
            context_.analytics.FlightSearch(text, found.second,
                                            QString::fromLatin1(kTabs[std::clamp(found.first, 0, 2)].title));
        }
    });
}

// Works in two stages: Scan turns each list into an index with the help of the last one, and
// CombineLatest filters that index again when the list, the text or the day changes. Nothing comes
// out until all three have delivered a value.
rx::Observable<FlightCardsResult> FlightsPresenterVM::ApplyFilters(rx::Observable<FlightsResult> flights,
                                                                   rx::Observable<std::optional<QString>> searchText,
                                                                   rx::Observable<std::optional<QDate>> date,
                                                                   bool filterByStatus, bool newestFirst) const {
    // Sorting, the filters' times and the card data are worked out once per list, whoever listens,
    // so a key in the search field only compares texts; a flight that the next list brings back
    // unchanged keeps them.
    const auto next = [this](const IndexState& last, const FlightsResult& result) {
        if (result.IsFailure()) {
            // The failed state has no index, so the next good list finds no earlier flights to
            // reuse. The revision stays that of the last good list, so a change of texts during
            // the failure is still noticed.
            return IndexState{IndexResult::Failed(result.Failure), last.makeCard, last.textsRevision};
        }
        IndexState state{{}, last.makeCard, context_.texts.Revision()};
        // Card data holds translated texts: after the texts change, every card is made again.
        if (!state.makeCard || state.textsRevision != last.textsRevision) {
            // The first list comes here because there is no card maker yet. Later, revision 4
            // after 4 keeps the maker, while 5 after 4 replaces it.
            state.makeCard = std::make_shared<const CardFactory>(
                [this](const std::shared_ptr<Flight>& flight) { return CreateFlightCardStyle(flight); });
        }
        state.result = IndexResult::Of(FlightIndex::Of(*result.Value, state.makeCard, last.result.Value.get()));
        return state;
    };
    // Share lets the list model and the subscriptions in CreateTabPages use one index instead of
    // each building its own.
    const auto indexed = flights | rx::Scan(IndexState{}, next) |
                         rx::Map([](const IndexState& state) { return state.result; }) | rx::Share();
    return rx::CombineLatest(indexed, searchText, date) |
           rx::Map([this, filterByStatus,
                    newestFirst](const std::tuple<IndexResult, std::optional<QString>, std::optional<QDate>>& latest) {
               const auto& [result, text, day] = latest;
               if (result.IsFailure()) {
                   return FlightCardsResult::Failed(result.Failure);
               }
               // An empty text is no search, but a day alone is one. While searching, the status
               // rule is skipped, so flights that have left can still be found.
               const bool searching = day || (text && !text->isEmpty());
               const QDateTime now = !searching && filterByStatus ? context_.serverTime() : QDateTime();
               FlightCards cards;
               // The ids are those of the whole list, including flights that the filters drop.
               cards.listedIds = result.Value->ids;
               for (const IndexedFlight& flight : result.Value->flights) {
                   const bool kept = searching        ? flight.MatchesQuery(text, day)
                                     : filterByStatus ? flight.PassesStatus(now)
                                                      : true;
                   // A card is asked for only if the flight is kept, and a flight without a card
                   // is left out.
                   if (auto card = kept ? flight.Card() : nullptr) {
                       cards.shown.push_back(std::move(card));
                   }
               }
               if (newestFirst) {
                   // Reversed after filtering: A, B, C with B dropped becomes C, A.
                   std::reverse(cards.shown.begin(), cards.shown.end());
               }
               return FlightCardsResult::Of(std::move(cards));
           });
}

rx::Observable<QString> FlightsPresenterVM::LocalizedErrorKey(const QString& title,
                                                              rx::Observable<std::optional<QString>> searchText,
                                                              rx::Observable<std::optional<QDate>> date) {
    return rx::CombineLatest(searchText, date) |
           rx::Map([title](const std::tuple<std::optional<QString>, std::optional<QDate>>& latest) {
               const auto& [text, day] = latest;
               const bool searching = day.has_value() || (text && !text->isEmpty());
               // For the title "Arrivals" this gives "Flights.Error.NoArrivals", or
               // "Flights.Error.NoArrivalsSearch" while a text or a day is set.
               return QStringLiteral("Flights.Error.No") + title + (searching ? QStringLiteral("Search") : QString());
           });
}

std::optional<QDate> FlightsPresenterVM::FlightDateToDateTime(std::optional<FlightDate> date) const {
    if (!date) {
        return std::nullopt;
    }
    // The days count from the server's date, not the device's: on 31 December Tomorrow is 1
    // January.
    const QDate today = context_.serverTime().date();
    switch (*date) {
    case FlightDate::Yesterday: return today.addDays(-1);
    case FlightDate::Today: return today;
    case FlightDate::Tomorrow: return today.addDays(1);
    }
    return std::nullopt;
}

}  // namespace varnholm
