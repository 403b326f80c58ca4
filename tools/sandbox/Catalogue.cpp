#include "tools/sandbox/Catalogue.h"

#include "tools/sandbox/Json.h"

#include <QTimeZone>

#include <array>
#include <cmath>

namespace varnholm::sandbox {
namespace {

struct StoreSpec {
    const char* id;
    StoreKind kind;
    const char* name;
    const char* serviceId;
    const char* english;
    const char* finnish;
    bool airside;  // behind passport control
};

constexpr std::array<StoreSpec, 6> kStores = {{
    {"cc-nordic-deli", StoreKind::ClickAndCollect, "Nordic Deli", "svc-nordic-deli",
     "Open sandwiches, salads and Nordic treats, packed for your flight.",
     "Voileipiä, salaatteja ja pohjoisia herkkuja matkaevääksi pakattuna.", false},
    {"cc-aurora-travel", StoreKind::ClickAndCollect, "Aurora Travel Shop", "svc-aurora-travel",
     "Travel essentials, books and gifts from Finnish designers.",
     "Matkatarvikkeita, kirjoja ja lahjoja suomalaisilta suunnittelijoilta.", false},
    {"togo-kahvila-kuura", StoreKind::ToGo, "Kahvila Kuura", "svc-kahvila-kuura",
     "Freshly roasted coffee and pastries baked at the airport every morning.",
     "Tuoreeltaan paahdettua kahvia ja joka aamu lentoasemalla leivottuja leivonnaisia.", false},
    {"togo-harbour-bakery", StoreKind::ToGo, "Harbour Bakery", "svc-harbour-bakery",
     "Rye bread, Karelian pies and warm cinnamon buns.", "Ruisleipää, karjalanpiirakoita ja lämpimiä korvapuusteja.",
     false},
    {"lounge-varnholm", StoreKind::Lounge, "Varnholm Lounge", "svc-varnholm-lounge",
     "A calm lounge with a breakfast buffet, showers and a view over the runway.",
     "Rauhallinen lounge, jossa on aamiaisbuffet, suihkut ja näkymä kiitotielle.", false},
    {"lounge-northern-lights", StoreKind::Lounge, "Northern Lights Lounge", "svc-northern-lights-lounge",
     "Beyond passport control: a sauna, hot meals and quiet rooms for long-haul travellers.",
     "Passintarkastuksen jälkeen: sauna, lämmin ruoka ja hiljaiset huoneet kaukolennoille.", true},
}};

struct Row {
    const char* english;
    const char* finnish;
    int price;
};

struct ProductSpec {
    int id;
    const char* storeId;
    const char* english;
    const char* finnish;
    const char* aboutEnglish;
    const char* aboutFinnish;
    int price;  // cents, VAT included
    int vatPercent;
    const char* picture;
    std::array<Row, 2> contents;  // a set product's parts; empty names for a plain product
    int discountPercent;
};

constexpr std::array<ProductSpec, 20> kProducts = {{
    {101,
     "cc-nordic-deli",
     "Smoked salmon on rye",
     "Savulohileipä",
     "Cold-smoked salmon, dill and cream cheese.",
     "Kylmäsavulohta, tilliä ja tuorejuustoa.",
     990,
     14,
     "product-sandwich",
     {},
     0},
    {102,
     "cc-nordic-deli",
     "Reindeer wrap",
     "Poronkäristysrulla",
     "Sautéed reindeer with lingonberry.",
     "Poronkäristystä ja puolukkaa.",
     1190,
     14,
     "product-wrap",
     {},
     0},
    {103,
     "cc-nordic-deli",
     "Beetroot salad",
     "Punajuurisalaatti",
     "Roasted beetroot, goat cheese and walnuts.",
     "Paahdettua punajuurta, vuohenjuustoa ja saksanpähkinää.",
     1290,
     14,
     "product-salad",
     {},
     15},
    {104,
     "cc-nordic-deli",
     "Blueberry pie",
     "Mustikkapiirakka",
     "A slice of forest blueberry pie.",
     "Pala metsämustikkapiirakkaa.",
     490,
     14,
     "product-pie",
     {},
     0},
    {111,
     "cc-aurora-travel",
     "Travel pillow",
     "Matkatyyny",
     "Memory foam, washable cover.",
     "Muistivaahtoa, pestävä päällinen.",
     2490,
     24,
     "product-pillow",
     {},
     0},
    {112,
     "cc-aurora-travel",
     "Wool socks",
     "Villasukat",
     "Hand-knitted in Lapland.",
     "Lapissa käsin neulotut.",
     2990,
     24,
     "product-socks",
     {},
     0},
    {113,
     "cc-aurora-travel",
     "Nordic cookbook",
     "Pohjolan keittokirja",
     "Eighty recipes from the northern kitchen.",
     "Kahdeksankymmentä reseptiä pohjoisesta keittiöstä.",
     3490,
     10,
     "product-book",
     {},
     20},
    {201,
     "togo-kahvila-kuura",
     "Filter coffee",
     "Suodatinkahvi",
     "Light roast, refills while you wait.",
     "Vaaleapaahtoinen, santsikuppi odotellessa.",
     350,
     14,
     "product-coffee",
     {},
     0},
    {202,
     "togo-kahvila-kuura",
     "Oat milk latte",
     "Kauramaitolatte",
     "Double espresso with steamed oat milk.",
     "Tupla-espresso ja höyrytetty kauramaito.",
     550,
     14,
     "product-latte",
     {},
     0},
    {203,
     "togo-kahvila-kuura",
     "Cinnamon bun",
     "Korvapuusti",
     "Baked this morning with cardamom.",
     "Leivottu tänä aamuna, kardemummaa.",
     390,
     14,
     "product-bun",
     {},
     0},
    {204,
     "togo-kahvila-kuura",
     "Breakfast set",
     "Aamiaissetti",
     "Filter coffee with a Karelian pie and egg butter.",
     "Suodatinkahvi ja karjalanpiirakka munavoilla.",
     790,
     14,
     "product-breakfast",
     {{{"Filter coffee", "Suodatinkahvi", 350}, {"Karelian pie", "Karjalanpiirakka", 440}}},
     0},
    {211,
     "togo-harbour-bakery",
     "Karelian pie",
     "Karjalanpiirakka",
     "Rye crust and rice porridge, warm.",
     "Ruiskuori ja riisipuuro, lämpimänä.",
     320,
     14,
     "product-pie",
     {},
     0},
    {212,
     "togo-harbour-bakery",
     "Rye sandwich",
     "Ruisleipä",
     "Sourdough rye with cheese and cucumber.",
     "Juurileipää, juustoa ja kurkkua.",
     690,
     14,
     "product-sandwich",
     {},
     0},
    {213,
     "togo-harbour-bakery",
     "Fresh orange juice",
     "Tuorepuristettu appelsiinimehu",
     "Pressed to order, 0.3 l.",
     "Puristetaan tilauksesta, 0,3 l.",
     450,
     14,
     "product-juice",
     {},
     0},
    {301,
     "lounge-varnholm",
     "Lounge visit, adult",
     "Loungekäynti, aikuinen",
     "Three hours with breakfast, drinks and showers.",
     "Kolme tuntia, aamiainen, juomat ja suihkut.",
     3900,
     24,
     "product-lounge",
     {},
     0},
    {302,
     "lounge-varnholm",
     "Lounge visit, child 6-12",
     "Loungekäynti, lapsi 6-12",
     "Three hours for a child travelling with an adult.",
     "Kolme tuntia aikuisen kanssa matkustavalle lapselle.",
     1900,
     24,
     "product-lounge-child",
     {},
     0},
    {311,
     "lounge-northern-lights",
     "Lounge visit, adult",
     "Loungekäynti, aikuinen",
     "Three hours with hot meals, sauna and quiet rooms.",
     "Kolme tuntia, lämmin ruoka, sauna ja hiljaiset huoneet.",
     4900,
     24,
     "product-lounge",
     {},
     0},
    {312,
     "lounge-northern-lights",
     "Lounge visit, child 6-12",
     "Loungekäynti, lapsi 6-12",
     "Three hours for a child travelling with an adult.",
     "Kolme tuntia aikuisen kanssa matkustavalle lapselle.",
     2400,
     24,
     "product-lounge-child",
     {},
     0},
    {401,
     "offer-morning-coffee",
     "Coffee and bun",
     "Kahvi ja pulla",
     "Filter coffee with a cinnamon bun.",
     "Suodatinkahvi ja korvapuusti.",
     590,
     14,
     "product-bun",
     {},
     20},
    {402,
     "offer-morning-coffee",
     "Oat milk latte",
     "Kauramaitolatte",
     "Double espresso with steamed oat milk.",
     "Tupla-espresso ja höyrytetty kauramaito.",
     440,
     14,
     "product-latte",
     {},
     20},
}};

int VatOf(int price, int percent) {
    return static_cast<int>(std::lround(price * percent / (100.0 + percent)));
}

const StoreSpec* FindStore(const std::string& id) {
    for (const StoreSpec& store : kStores) {
        if (store.id == id) {
            return &store;
        }
    }
    return nullptr;
}

QDateTime DayAt(const QDateTime& now, int dayOffset, int hour, int minute) {
    return QDateTime(now.toUTC().date().addDays(dayOffset), QTime(hour, minute), QTimeZone::utc());
}

}  // namespace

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
    if (!spec || spec->kind != kind) {
        return std::nullopt;
    }
    nlohmann::json store = {
        {"StoreId", spec->id}, {"Name", spec->name}, {"image", Picture(std::string("store-") + spec->id)}};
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
        for (int day = 0; day < 14; ++day) {
            counts.push_back(places_(spec->id, first.addDays(day)));
        }
        const int year = first.year();
        store["isBehindPassportControl"] = spec->airside;
        store["serviceHours"] = nlohmann::json::array({
            // Longer summer hours first; the entry without dates holds for the rest of the year.
            {{"openingTime", IsoTime(QDateTime(QDate(year, 6, 1), QTime(2, 30), QTimeZone::utc()))},
             {"closingTime", IsoTime(QDateTime(QDate(year, 6, 1), QTime(21, 0), QTimeZone::utc()))},
             {"startDate", IsoTime(QDateTime(QDate(year, 6, 1), QTime(0, 0), QTimeZone::utc()))},
             {"endDate", IsoTime(QDateTime(QDate(year, 8, 31), QTime(0, 0), QTimeZone::utc()))}},
            {{"openingTime", IsoTime(DayAt(now, 0, 3, 0))}, {"closingTime", IsoTime(DayAt(now, 0, 20, 0))}},
        });
        store["offerings"] = nlohmann::json::array({
            {{"name", "Breakfast buffet"},
             {"image", Picture("offering-breakfast")},
             {"offerNames",
              {{{"language", "en"}, {"value", "Breakfast buffet"}}, {{"language", "fi"}, {"value", "Aamiaisbuffet"}}}}},
            {{"name", spec->airside ? "Sauna" : "Showers"},
             {"image", Picture(spec->airside ? "offering-sauna" : "offering-shower")},
             {"offerNames",
              {{{"language", "en"}, {"value", spec->airside ? "Sauna" : "Showers"}},
               {{"language", "fi"}, {"value", spec->airside ? "Sauna" : "Suihkut"}}}}},
            {{"name", "Quiet room"}, {"image", Picture("offering-quiet")}, {"offerNames", nullptr}},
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
            list.push_back(*Store(kind, spec.id, now, finnish));
        }
    }
    return list;
}

std::optional<nlohmann::json> Catalogue::Product(int productId, bool finnish) const {
    for (const ProductSpec& spec : kProducts) {
        if (spec.id != productId) {
            continue;
        }
        const StoreSpec* store = FindStore(spec.storeId);
        nlohmann::json contents = nullptr;
        if (spec.contents[0].english != nullptr) {
            contents = nlohmann::json::array();
            for (const Row& row : spec.contents) {
                contents.push_back({{"name", finnish ? row.finnish : row.english},
                                    {"price", row.price},
                                    {"vatAmount", VatOf(row.price, spec.vatPercent)}});
            }
        }
        nlohmann::json product = {
            {"serviceId", store ? store->serviceId : "svc-kahvila-kuura"},
            {"storeId", spec.storeId},
            {"storeName", store ? store->name : "Kahvila Kuura"},
            {"productId", spec.id},
            {"name", finnish ? spec.finnish : spec.english},
            {"description", finnish ? spec.aboutFinnish : spec.aboutEnglish},
            {"details", finnish ? "Sisältää allergeenitiedot myymälässä." : "Allergen details at the counter."},
            {"image", Picture(spec.picture)},
            {"price", spec.price},
            {"vatAmount", VatOf(spec.price, spec.vatPercent)},
            {"vatPercent", spec.vatPercent},
            {"productContents", contents},
        };
        if (spec.discountPercent > 0) {
            product["discountDetails"] = {
                {"discountId", 9000 + spec.id},
                {"discountText", "-" + std::to_string(spec.discountPercent) + " %"},
                {"originalPrice", spec.price * 100 / (100 - spec.discountPercent)},
                {"discountStartTime", nullptr},
                {"discountEndTime", nullptr},
            };
        }
        return product;
    }
    return std::nullopt;
}

std::optional<nlohmann::json> Catalogue::Products(StoreKind kind, const std::string& storeId, bool finnish) const {
    const StoreSpec* store = FindStore(storeId);
    if (!store || store->kind != kind) {
        return std::nullopt;
    }
    nlohmann::json list = nlohmann::json::array();
    for (const ProductSpec& spec : kProducts) {
        if (storeId == spec.storeId) {
            list.push_back(*Product(spec.id, finnish));
        }
    }
    return list;
}

std::optional<nlohmann::json> Catalogue::Offer(const std::string& id, bool finnish) const {
    if (id != "offer-morning-coffee") {
        return std::nullopt;
    }
    nlohmann::json lines = nlohmann::json::array();
    for (const int productId : {401, 402}) {
        lines.push_back({{"quantity", 1}, {"product", *Product(productId, finnish)}});
    }
    return nlohmann::json{
        {"id", id},
        {"title", Pick(finnish, "Morning coffee for less", "Aamukahvi edullisemmin")},
        {"notificationTitle", Pick(finnish, "Coffee before your flight?", "Kahvit ennen lentoa?")},
        {"notificationText", Pick(finnish, "20 % off coffee and a bun at Kahvila Kuura for the next hour.",
                                  "Kahvila Kuurasta kahvi ja pulla 20 % edullisemmin seuraavan tunnin ajan.")},
        {"products", lines},
        {"expiryTime", 3600},
        {"displayTime", 10},
        {"serviceId", "svc-kahvila-kuura"},
        {"serviceImageUrl", Picture("store-togo-kahvila-kuura")},
        {"voucherDiscountText", "-20 %"},
    };
}

}  // namespace varnholm::sandbox
