/*
 * Prepares a flight list for filtering: flights get entries with their local times and clock text,
 * and FlightIndex::Of sorts the entries and collects the ids. When a newer list arrives, entries
 * for flight objects already known are copied from the previous index, so finished card data is
 * not made again.
 */
#include "travel/flights/FlightIndex.h"

#include "shell/util/StringExt.h"

#include <QHash>

#include <algorithm>
#include <chrono>

namespace varnholm {

IndexedFlight IndexedFlight::Of(std::shared_ptr<Flight> flight, std::shared_ptr<const CardFactory> makeCard) {
    IndexedFlight entry;
    entry.makeCard_ = std::move(makeCard);
    entry.scheduledLocal = flight->ScheduledTimeVarnholm();
    entry.touchdownLocal = flight->TouchdownTimeVarnholm();
    const QTime clock = entry.scheduledLocal.time();
    entry.scheduledClock = QString::asprintf("%02d:%02d", clock.hour(), clock.minute());
    // Moved last, because the lines above still read through `flight`.
    entry.flight = std::move(flight);
    return entry;
}

std::shared_ptr<const IFlightCardStyle> IndexedFlight::Card() const {
    if (!card_) {
        // Storing the result even when it is null marks the attempt as done, so a flight without a
        // card does not call the factory again.
        card_ = makeCard_ && *makeCard_ ? (*makeCard_)(flight) : nullptr;
    }
    return *card_;
}

bool IndexedFlight::MatchesQuery(const std::optional<QString>& text, const std::optional<QDate>& date) const {
    if (date && scheduledLocal.date() != *date) {
        return false;
    }
    return StringExt::ContainsCaseInsensitive(flight->FlightRouteCodes, text) ||
           StringExt::ContainsCaseInsensitive(flight->CodeShareFlights, text) ||
           StringExt::ContainsCaseInsensitive(scheduledClock, text) ||
           StringExt::ContainsCaseInsensitive(flight->FlightRouteAirports, text);
}

bool IndexedFlight::PassesStatus(const QDateTime& now) const {
    using namespace std::chrono_literals;
    // Once the scheduled time is past, a flight with a touchdown at 14:00 passes at 14:09:59 and
    // drops out at 14:10:00. A touchdown still ahead gives a negative span and passes, as does a
    // missing one.
    return scheduledLocal > now || !touchdownLocal ||
           touchdownLocal->msecsTo(now) < std::chrono::milliseconds(10min).count();
}

FlightIndex FlightIndex::Of(const FlightList& list, std::shared_ptr<const CardFactory> makeCard,
                            const FlightIndex* previous) {
    // Keyed by object address, not by Tag: a new object for the same flight gets a fresh entry.
    // The values point into `previous`, which must stay unchanged until the last loop has copied
    // them.
    QHash<const Flight*, const IndexedFlight*> kept;
    if (previous) {
        kept.reserve(qsizetype(previous->flights.size()));
        for (const IndexedFlight& entry : previous->flights) {
            if (entry.MakesCardsWith(makeCard)) {
                kept.insert(entry.flight.get(), &entry);
            }
        }
    }
    struct Sortable {
        qint64 scheduledMs;
        const std::shared_ptr<Flight>* flight;
    };
    std::vector<Sortable> order;
    order.reserve(list.size());
    for (const auto& flight : list) {
        if (flight) {
            order.push_back({flight->ScheduledTime.toMSecsSinceEpoch(), &flight});
        }
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const Sortable& a, const Sortable& b) { return a.scheduledMs < b.scheduledMs; });

    FlightIndex index;
    auto ids = std::make_shared<QSet<QString>>();
    ids->reserve(qsizetype(order.size()));
    index.flights.reserve(order.size());
    for (const Sortable& item : order) {
        ids->insert((*item.flight)->Tag);
        const IndexedFlight* earlier = kept.value(item.flight->get());
        index.flights.push_back(earlier ? *earlier : IndexedFlight::Of(*item.flight, makeCard));
    }
    index.ids = std::move(ids);
    return index;
}

}  // namespace varnholm
