/*
 * Describes the stores from one constant table as JSON in English or Finnish. Store looks an id up
 * with FindStore, writes the common members and adds those of its kind; Stores calls it for each
 * table row of the wanted kind. Times are worked out in UTC from the `now` passed in, so the same
 * clock gives the same hours. Only a lounge's free places come from outside the table, through the
 * places_ callback, while LoungeCapacity gives the daily limit by fixed rules.
 */
#include "tools/sandbox/Catalogue.h"

#include "tools/sandbox/StoreTable.h"

#include "tools/sandbox/Json.h"

#include <QTimeZone>

#include <array>

namespace varnholm::sandbox {
namespace {

// The ids tie the tables together: kProducts names its store by them and kServices repeats them,
// so a renamed store must change there too. The last flag becomes `airside`, which also chooses
// between sauna and showers in Store.
constexpr std::array<StoreSpec, 6> kStores = {{
    {"cc-nordic-deli", StoreKind::ClickAndCollect, "Nordic Deli", "Pohjolan Herkku", "svc-nordic-deli",
     "Open sandwiches, salads and Nordic treats, packed for your flight.",
     "Voileipiä, salaatteja ja pohjoisia herkkuja matkaevääksi pakattuna.", false},
    {"cc-aurora-travel", StoreKind::ClickAndCollect, "Aurora Travel Shop", "Aurora Matkakauppa", "svc-aurora-travel",
     "Travel essentials, books and gifts from Finnish designers.",
     "Matkatarvikkeita, kirjoja ja lahjoja suomalaisilta suunnittelijoilta.", false},
    {"togo-kahvila-kuura", StoreKind::ToGo, "Kahvila Kuura", "Kahvila Kuura", "svc-kahvila-kuura",
     "Freshly roasted coffee and pastries baked at the airport every morning.",
     "Tuoreeltaan paahdettua kahvia ja joka aamu lentoasemalla leivottuja leivonnaisia.", false},
    {"togo-harbour-bakery", StoreKind::ToGo, "Harbour Bakery", "Satamaleipomo", "svc-harbour-bakery",
     "Rye bread, Karelian pies and warm cinnamon buns.", "Ruisleipää, karjalanpiirakoita ja lämpimiä korvapuusteja.",
     false},
    {"lounge-varnholm", StoreKind::Lounge, "Varnholm Lounge", "Varnholm Lounge", "svc-varnholm-lounge",
     "A calm lounge with a breakfast buffet, showers and a view over the runway.",
     "Rauhallinen lounge, jossa on aamiaisbuffet, suihkut ja näkymä kiitotielle.", false},
    {"lounge-northern-lights", StoreKind::Lounge, "Northern Lights Lounge", "Revontuli Lounge",
     "svc-northern-lights-lounge",
     "Beyond passport control: a sauna, hot meals and quiet rooms for long-haul travellers.",
     "Passintarkastuksen jälkeen: sauna, lämmin ruoka ja hiljaiset huoneet kaukolennoille.", true},
}};

// The day is taken after converting to UTC. With `now` at 01:00 on 10 May in UTC+3 the UTC time is
// 22:00 on 9 May, so offset 0 gives 9 May.
QDateTime DayAt(const QDateTime& now, int dayOffset, int hour, int minute) {
    return QDateTime(now.toUTC().date().addDays(dayOffset), QTime(hour, minute), QTimeZone::utc());
}

}  // namespace

// The pointer leads into the constant table, so it stays valid for the whole run and the caller
// must not free it. An unknown id gives null, which callers have to test.
const StoreSpec* FindStore(const std::string& id) {
    for (const StoreSpec& store : kStores) {
        if (store.id == id) {
            return &store;
        }
    }
    return nullptr;
}

// `places` must hold a callable before a lounge is described, as an empty std::function throws
// when called. The other kinds of store don't use it.
Catalogue::Catalogue(std::string pictures, LoungePlaces places)
    : pictures_(std::move(pictures)), places_(std::move(places)) {}

std::vector<std::string> Catalogue::LoungeIds() {
    std::vector<std::string> ids;
    for (const StoreSpec& store : kStores) {
        if (store.kind == StoreKind::Lounge) {
            ids.push_back(store.id);
        }
    }
    return ids;
}

// On Fridays lounge-varnholm takes 40 / 2 = 20 guests and the other 24 / 2 = 12. The id is not
// looked up, so an unknown one is counted as the smaller lounge.
int Catalogue::LoungeCapacity(const std::string& storeId, const QDate& day) {
    // Fridays are popular; the smaller lounge is booked out on Sundays.
    const int base = storeId == "lounge-varnholm" ? 40 : 24;
    if (storeId != "lounge-varnholm" && day.dayOfWeek() == Qt::Sunday) {
        return 0;
    }
    return day.dayOfWeek() == Qt::Friday ? base / 2 : base;
}

std::optional<nlohmann::json> Catalogue::Store(StoreKind kind, const std::string& storeId, const QDateTime& now,
                                               bool finnish) const {
    const StoreSpec* spec = FindStore(storeId);
    // A known id of another kind counts as unknown, so asking for "lounge-varnholm" as ToGo gives
    // nothing.
    if (!spec || spec->kind != kind) {
        return std::nullopt;
    }
    nlohmann::json store = {{"StoreId", spec->id},
                            {"Name", Pick(finnish, spec->name, spec->finnishName)},
                            {"image", Picture(std::string("store-") + spec->id)}};
    switch (kind) {
    case StoreKind::ClickAndCollect:
        store["clickAndCollectHours"] = {
            {"earliestPickupTime", IsoTime(DayAt(now, 0, 3, 30))},
            {"latestPickupTime", IsoTime(DayAt(now, 0, 19, 30))},
            {"pickupNoticePeriodHours", 2},
        };
        break;
    case StoreKind::ToGo:
        store["serviceId"] = spec->serviceId;
        store["validityDuration"] = 24 * 3600;
        store["activationDuration"] = 180;
        store["toGoHours"] = {{"earliest", IsoTime(DayAt(now, 0, 3, 0))}, {"latest", IsoTime(DayAt(now, 0, 20, 0))}};
        break;
    case StoreKind::Lounge: {
        const QDate first = now.toUTC().date();
        nlohmann::json counts = nlohmann::json::array();
        // The place in the array is the day: counts[0] is the UTC date of `now` and counts[13] is
        // thirteen days later. The "date" in availableSlots is that first day, so both must start
        // from `first`.
        for (int day = 0; day < 14; ++day) {
            counts.push_back(places_(spec->id, first.addDays(day)));
        }
        const int year = first.year();
        store["isBehindPassportControl"] = spec->airside;
        // The dated entry's hours are stamped 1 June of the current UTC year, those of the undated
        // entry with today's date.
        store["serviceHours"] = nlohmann::json::array({
            // Longer summer hours first; the entry without dates holds for the rest of the year.
            {{"openingTime", IsoTime(QDateTime(QDate(year, 6, 1), QTime(2, 30), QTimeZone::utc()))},
             {"closingTime", IsoTime(QDateTime(QDate(year, 6, 1), QTime(21, 0), QTimeZone::utc()))},
             {"startDate", IsoTime(QDateTime(QDate(year, 6, 1), QTime(0, 0), QTimeZone::utc()))},
             {"endDate", IsoTime(QDateTime(QDate(year, 8, 31), QTime(0, 0), QTimeZone::utc()))}},
            {{"openingTime", IsoTime(DayAt(now, 0, 3, 0))}, {"closingTime", IsoTime(DayAt(now, 0, 20, 0))}},
        });
        // "name" follows the language of the call, while "offerNames" carries both languages
        // whatever the call asks for.
        store["offerings"] = nlohmann::json::array({
            {{"name", Pick(finnish, "Breakfast buffet", "Aamiaisbuffet")},
             {"image", Picture("offering-breakfast")},
             {"offerNames",
              {{{"language", "en"}, {"value", "Breakfast buffet"}}, {{"language", "fi"}, {"value", "Aamiaisbuffet"}}}}},
            {{"name", spec->airside ? "Sauna" : Pick(finnish, "Showers", "Suihkut")},
             {"image", Picture(spec->airside ? "offering-sauna" : "offering-shower")},
             {"offerNames",
              {{{"language", "en"}, {"value", spec->airside ? "Sauna" : "Showers"}},
               {{"language", "fi"}, {"value", spec->airside ? "Sauna" : "Suihkut"}}}}},
            {{"name", Pick(finnish, "Quiet room", "Hiljainen huone")},
             {"image", Picture("offering-quiet")},
             {"offerNames",
              {{{"language", "en"}, {"value", "Quiet room"}}, {{"language", "fi"}, {"value", "Hiljainen huone"}}}}},
        });
        store["availableSlots"] = {{"date", IsoTime(QDateTime(first, QTime(0, 0), QTimeZone::utc()))},
                                   {"counts", counts}};
        store["description"] = finnish ? spec->finnish : spec->english;
        break;
    }
    }
    return store;
}

nlohmann::json Catalogue::Stores(StoreKind kind, const QDateTime& now, bool finnish) const {
    nlohmann::json list = nlohmann::json::array();
    for (const StoreSpec& spec : kStores) {
        if (spec.kind == kind) {
            // The dereference relies on Store finding this same row again, which holds while ids
            // are unique. A second row with the same id but another kind would leave the optional
            // empty here.
            list.push_back(*Store(kind, spec.id, now, finnish));
        }
    }
    return list;
}

}  // namespace varnholm::sandbox
