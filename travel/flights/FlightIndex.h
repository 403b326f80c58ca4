#pragma once

#include "travel/common/TravelServices.h"
#include "ui/styles/FlightCardStyle.h"

#include <QDate>
#include <QDateTime>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace varnholm {

/// Makes a flight's card data.
using CardFactory = std::function<std::shared_ptr<const IFlightCardStyle>(const std::shared_ptr<Flight>&)>;

/// One flight of a tab's list with what the filters read of it, worked out once when the list
/// arrives, so that a key in the search field only compares texts.
struct IndexedFlight {
    std::shared_ptr<Flight> flight;
    QDateTime scheduledLocal;
    std::optional<QDateTime> touchdownLocal;
    /// The scheduled local time as "HH:mm", the same text in every language.
    QString scheduledClock;

    /// The flight's entry; `flight` must be present. `makeCard` makes its card data when first asked.
    static IndexedFlight Of(std::shared_ptr<Flight> flight, std::shared_ptr<const CardFactory> makeCard = nullptr);
    /// The flight's card data, made on the first call (on the main thread): most lists show only
    /// some of their flights. None for a flight of an unknown kind.
    std::shared_ptr<const IFlightCardStyle> Card() const;

    /// A route code, flight number, the "HH:mm" time or the route's airports contains the text
    /// (ignoring case), and the local date is `date` when one is set.
    bool MatchesQuery(const std::optional<QString>& text, const std::optional<QDate>& date) const;
    /// Not left yet, or touched down less than ten minutes before `now` (airport local time).
    bool PassesStatus(const QDateTime& now) const;
    /// Whether its card data comes from `makeCard`.
    bool MakesCardsWith(const std::shared_ptr<const CardFactory>& makeCard) const { return makeCard_ == makeCard; }

private:
    std::shared_ptr<const CardFactory> makeCard_;
    mutable std::optional<std::shared_ptr<const IFlightCardStyle>> card_;
};

/// A flight list sorted by scheduled time, with the ids of all its flights.
struct FlightIndex {
    std::vector<IndexedFlight> flights;
    std::shared_ptr<const QSet<QString>> ids;

    /// Drops absent flights and sorts the rest by scheduled time, keeping the order of equal times.
    /// A flight object that `previous` holds keeps its entry there, with the card data made for
    /// it, when that entry's cards come from the same `makeCard`.
    static FlightIndex Of(const FlightList& list, std::shared_ptr<const CardFactory> makeCard,
                          const FlightIndex* previous = nullptr);
};

}  // namespace varnholm
