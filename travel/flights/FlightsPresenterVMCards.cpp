// The filters and the card data of the flights screen's model.
#include "travel/flights/FlightsPresenterVM.h"

#include "platform/rx/DistinctUntilChanged.h"
#include "platform/rx/Map.h"
#include "services/models/ArrivalFlight.h"
#include "services/models/DepartureFlight.h"
#include "shell/util/Debug.h"
#include "travel/common/FlightUtils.h"
#include "travel/flights/FlightIndex.h"

#include <typeinfo>

namespace varnholm {

// Makes a fresh index entry for each flight and keeps none of them, whereas ApplyFilters carries
// its index from list to list. Both rely on MatchesQuery, so a change to the matching rule reaches
// both. The input order is kept and null entries are dropped.
FlightList FlightsPresenterVM::FilterFlightsByQuery(const FlightList& flights, const std::optional<QString>& searchText,
                                                    const std::optional<QDate>& date) {
    FlightList kept;
    for (const auto& flight : flights) {
        if (flight && IndexedFlight::Of(flight).MatchesQuery(searchText, date)) {
            kept.push_back(flight);
        }
    }
    return kept;
}

// The caller supplies the time, so all flights of one call are measured against the same moment.
FlightList FlightsPresenterVM::FilterFlightsByStatus(const FlightList& flights, const QDateTime& now) {
    FlightList kept;
    for (const auto& flight : flights) {
        if (flight && IndexedFlight::Of(flight).PassesStatus(now)) {
            kept.push_back(flight);
        }
    }
    return kept;
}

// Picks colour, background and time by the remark code. The text starts as the flight's own, and
// only the estimate codes replace it. The result can be null, so whoever reads a card must expect
// one without a remark.
std::shared_ptr<const IRemarkStyle> FlightsPresenterVM::CreateRemarkStyle(const Flight& flight) const {
    const QString& code = flight.PublicRemarkCode;
    auto remark = std::make_shared<RemarkStyle>();
    remark->text = flight.PublicRemarkText;
    if (code == "EST" || code == "DLU" || code == "ETA") {
        remark->hasBackground = true;
        remark->color = ColorName::RemarkBlue;
        if (flight.EstimatedTime) {
            // With 10:00 scheduled, an estimate of 09:50 gives green and 10:20 orange; 10:00 or no
            // estimate keeps the blue set above.
            if (*flight.EstimatedTime < flight.ScheduledTime) {
                remark->color = ColorName::RemarkGreen;
            } else if (*flight.EstimatedTime > flight.ScheduledTime) {
                remark->color = ColorName::RemarkOrange;
            }
        }
        remark->text = Translate(context_.texts, QStringLiteral("FlightDetails.Estimated"));
        // The comparison above uses the plain times on both sides; the card gets the Varnholm form
        // for display.
        remark->time = flight.EstimatedTimeVarnholm();
    } else if (code == "INF") {
        remark->color = ColorName::RemarkBlue;
        remark->time = flight.EstimatedTimeVarnholm();
    } else if (code == "LAN" || code == "DEP") {
        remark->color = ColorName::RemarkBlue;
        // These two codes show the touchdown time instead of the estimate.
        remark->time = flight.TouchdownTimeVarnholm();
    } else if (code == "DIV" || code == "NDT") {
        remark->color = ColorName::RemarkBlue;
    } else if (code == "BOR" || code == "BRR" || code == "GTO") {
        remark->hasBackground = true;
        remark->color = ColorName::RemarkGreen;
    } else if (code == "RMV" || code == "GTC" || code == "DEL" || code == "FIN") {
        remark->hasBackground = true;
        remark->color = ColorName::RemarkOrange;
    } else if (code == "CLD") {
        remark->hasBackground = true;
        remark->color = ColorName::RemarkRed;
    } else {
        return nullptr;
    }
    return remark;
}

// Fills what both card kinds share; the callers add the terminal and the fields of their kind. The
// lambdas keep the flight alive through its shared pointer but hold the followed flights by
// reference, so that service must outlive the cards.
void FlightsPresenterVM::FillCommonCardFields(FlightCardStyleBase& card, const std::shared_ptr<Flight>& flight) const {
    card.id = flight->Tag;
    card.scheduledTime = flight->ScheduledTimeVarnholm();
    card.estimatedTime = flight->EstimatedTimeVarnholm();
    card.airports = flight->FlightRouteAirports;
    card.flightNumbers = flight->CodeShareFlights;
    card.remark = CreateRemarkStyle(*flight);
    IFollowedFlights& followed = context_.followedFlights;
    // Each new favourites list asks again about this flight, and only a changed answer passes:
    // false, false, true becomes false, true.
    card.isFavorite =
        followed.Favorites() |
        rx::Map([&followed, flight](const FlightList&) { return followed.IsFlightFavorite(flight.get()); }) |
        rx::DistinctUntilChanged();
    card.setFavorite = [&followed, flight](bool follow) {
        // A request for the state the flight already has ends here, so a followed flight is not
        // added again.
        if (follow == followed.IsFlightFavorite(flight.get())) {
            return;
        }
        if (follow) {
            followed.AddToFavorites(flight);
        } else {
            followed.RemoveFromFavorites(flight);
        }
    };
}

std::shared_ptr<const IFlightCardStyle> FlightsPresenterVM::DepartureToFlightCardStyle(
    const std::shared_ptr<DepartureFlight>& departure) const {
    auto card = std::make_shared<DepartureFlightCardStyle>();
    FillCommonCardFields(*card, departure);
    card->terminal = departure->DepartureTerminal;
    card->gate = departure->Gate;
    card->checkInDesks = FlightUtils::GetDepartureCheckInZoneText(*departure);
    return card;
}

std::shared_ptr<const IFlightCardStyle> FlightsPresenterVM::ArrivalToFlightCardStyle(
    const std::shared_ptr<ArrivalFlight>& arrival) const {
    auto card = std::make_shared<ArrivalFlightCardStyle>();
    FillCommonCardFields(*card, arrival);
    card->terminal = arrival->ArrivalTerminal;
    // Belt 7 becomes "7"; zero or less counts as no belt and leaves the text empty.
    card->belt = arrival->Belt > 0 ? QString::number(arrival->Belt) : QString();
    // Translated when the card is made, which is why ApplyFilters makes the cards again after the
    // texts change.
    card->beltStatus = FlightUtils::GetArrivalBaggageClaimStatusText(*arrival, context_.texts);
    return card;
}

std::shared_ptr<const IFlightCardStyle> FlightsPresenterVM::CreateFlightCardStyle(
    const std::shared_ptr<Flight>& flight) const {
    // A null flight fails both casts and ends at the warning below.
    if (const auto departure = std::dynamic_pointer_cast<DepartureFlight>(flight)) {
        return DepartureToFlightCardStyle(departure);
    }
    if (const auto arrival = std::dynamic_pointer_cast<ArrivalFlight>(flight)) {
        return ArrivalToFlightCardStyle(arrival);
    }
    const Flight* raw = flight.get();
    // The null check comes before typeid, which throws when given a dereferenced null pointer of a
    // polymorphic type.
    Debug::LogWarningFormat(QStringLiteral("Unknown flight type: {0}"),
                            {raw ? QString::fromLatin1(typeid(*raw).name()) : QStringLiteral("null")});
    return nullptr;
}

}  // namespace varnholm
