#pragma once

#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "services/models/ArrivalFlight.h"
#include "services/models/DepartureFlight.h"
#include "shell/binding/IUIViewModel.h"
#include "travel/common/TravelContext.h"
#include "travel/flights/FlightListVM.h"
#include "travel/flights/FlightSearchVM.h"
#include "travel/flights/IFlightsPollingService.h"
#include "ui/controls/HeaderContentVM.h"
#include "ui/controls/TabPageVM.h"

#include <QDate>

#include <memory>
#include <optional>

namespace varnholm {

/// The flights screen's model: the search header over three tabs (departures, arrivals, followed
/// flights), each fed by the poller through the search and day filters. Made anew for each visit;
/// the polls start at once and end with StopPolling.
class FlightsPresenterVM : public BaseUIViewModel {
public:
    static constexpr int DeparturesTab = 0;
    static constexpr int ArrivalsTab = 1;
    static constexpr int MyFlightsTab = 2;

    /// Builds its own poller over the context's services.
    FlightsPresenterVM(TravelContext& context, FlightSearchVM::DatePopupOpener openDatePopup);
    /// Uses the given poller (tests hand in their own).
    FlightsPresenterVM(TravelContext& context, FlightSearchVM::DatePopupOpener openDatePopup,
                       std::shared_ptr<IFlightsPollingService> poller);
    ~FlightsPresenterVM() override;

    const std::shared_ptr<FlightSearchVM> SearchVM;
    std::shared_ptr<varnholm::TabPageVM> TabPageVM;
    /// The search header above the tab page.
    std::shared_ptr<varnholm::HeaderContentVM> HeaderContentVM;
    /// The list model of each tab, in tab order.
    const std::vector<std::shared_ptr<FlightListVM>>& Lists() const { return lists_; }

    /// Ends the polls and every subscription of the screen model and its lists.
    void StopPolling();

    /// One tab's card data: sorted, filtered by the search or (optionally) the status rule, and for
    /// the followed flights newest first. A failure passes through unchanged.
    rx::Observable<FlightCardsResult> ApplyFilters(rx::Observable<FlightsResult> flights,
                                                   rx::Observable<std::optional<QString>> searchText,
                                                   rx::Observable<std::optional<QDate>> date, bool filterByStatus,
                                                   bool newestFirst) const;
    /// "Flights.Error.No" + title, + "Search" while a search or a day is set.
    static rx::Observable<QString> LocalizedErrorKey(const QString& title,
                                                     rx::Observable<std::optional<QString>> searchText,
                                                     rx::Observable<std::optional<QDate>> date);
    static FlightList FilterFlightsByQuery(const FlightList& flights, const std::optional<QString>& searchText,
                                           const std::optional<QDate>& date);
    /// Keeps what has not left yet, or touched down less than ten minutes before `now`.
    static FlightList FilterFlightsByStatus(const FlightList& flights, const QDateTime& now);
    /// The card data of a departure or an arrival; none for any other kind.
    std::shared_ptr<const IFlightCardStyle> CreateFlightCardStyle(const std::shared_ptr<Flight>& flight) const;
    std::shared_ptr<const IFlightCardStyle> DepartureToFlightCardStyle(
        const std::shared_ptr<DepartureFlight>& departure) const;
    std::shared_ptr<const IFlightCardStyle> ArrivalToFlightCardStyle(
        const std::shared_ptr<ArrivalFlight>& arrival) const;
    /// The list card's remark for the flight's code; none outside the table.
    std::shared_ptr<const IRemarkStyle> CreateRemarkStyle(const Flight& flight) const;
    std::optional<QDate> FlightDateToDateTime(std::optional<FlightDate> date) const;

private:
    void CreateTabPages();
    void FillCommonCardFields(FlightCardStyleBase& card, const std::shared_ptr<Flight>& flight) const;

    TravelContext& context_;
    std::shared_ptr<IFlightsPollingService> poller_;
    std::vector<std::shared_ptr<FlightListVM>> lists_;
    rx::CompositeDisposable subscriptions_;
};

}  // namespace varnholm
