#include "travel/flights/FlightIndex.h"

#include "shell/util/StringExt.h"

#include <algorithm>
#include <chrono>

namespace varnholm {

IndexedFlight IndexedFlight::Of(std::shared_ptr<Flight> flight) {
    IndexedFlight entry;
    entry.scheduledLocal = flight->ScheduledTimeVarnholm();
    entry.touchdownLocal = flight->TouchdownTimeVarnholm();
    entry.scheduledClock = entry.scheduledLocal.toString(QStringLiteral("HH:mm"));
    entry.flight = std::move(flight);
    return entry;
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
    return scheduledLocal > now || !touchdownLocal ||
           touchdownLocal->msecsTo(now) < std::chrono::milliseconds(10min).count();
}

FlightIndex FlightIndex::Of(const FlightList& list, const CardFactory& makeCard) {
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
        IndexedFlight entry = IndexedFlight::Of(*item.flight);
        entry.card = makeCard ? makeCard(entry.flight) : nullptr;
        ids->insert(entry.flight->Tag);
        index.flights.push_back(std::move(entry));
    }
    index.ids = std::move(ids);
    return index;
}

}  // namespace varnholm
