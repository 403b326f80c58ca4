// The airport services directory: every shop, café, lounge and service with its place and hours.
#include "tools/sandbox/Catalogue.h"

#include <QUuid>

#include <array>

namespace varnholm::sandbox {
namespace {

// One heading of the directory. The id is what services refer to and what ServicesOfCategory
// accepts; `order` is text and is sent as text.
struct CategorySpec {
    const char* id;
    const char* english;
    const char* finnish;
    const char* order;
};

// The rows are sent in this order. Each needs a name in both languages, since an empty name from
// CategoryName stands for an unknown category.
constexpr std::array<CategorySpec, 5> kCategories = {{
    {"eat-and-drink", "Eat and drink", "Syö ja juo", "1"},
    {"shopping", "Shopping", "Ostokset", "2"},
    {"lounges", "Lounges", "Lounget", "3"},
    {"travel-services", "Travel services", "Matkapalvelut", "4"},
    {"families", "Families", "Perheet", "5"},
}};

// One directory entry, with its texts in both languages side by side so that Services can choose
// by the call's language.
struct ServiceSpec {
    const char* id;    // a store's service carries the store's id
    const char* name;  // in English; also where the sample coordinates come from
    const char* finnishName;
    // Must be an id from kCategories. Otherwise the category name comes out empty and
    // ServicesOfCategory can't reach the entry.
    const char* category;
    const char* englishType;
    const char* finnishType;
    const char* terminal;
    int floor;
    // Null when the service is not near a gate; "MainGate" and "NearTheGate" are then sent as
    // null.
    const char* gate;
    const char* englishAbout;
    const char* finnishAbout;
    // Opening must come before closing within one UTC day, from 0 to 24. Hours running past
    // midnight, such as 22 to 4, would never count as open in the test for "OpenNow".
    int opensUtc;   // hour
    int closesUtc;  // hour
    bool pay;
    // Words are parted by exactly one space; see SplitWords.
    const char* keywords;
};

// The position of a row sets its phone number, so new rows belong at the end if the numbers of the
// others are to stay. The array size must equal the number of rows, because a spare one would hold
// null texts that Services reads.
constexpr std::array<ServiceSpec, 17> kServices = {{
    {"cc-nordic-deli", "Nordic Deli", "Pohjolan Herkku", "eat-and-drink", "Deli", "Herkkukauppa", "1", 2, "12",
     "Open sandwiches, salads and Nordic treats.", "Voileipiä, salaatteja ja pohjoisia herkkuja.", 3, 20, true,
     "sandwich salad food"},
    {"cc-aurora-travel", "Aurora Travel Shop", "Aurora Matkakauppa", "shopping", "Travel shop", "Matkatarvikkeet", "1",
     2, "15", "Travel essentials, books and gifts.", "Matkatarvikkeita, kirjoja ja lahjoja.", 3, 21, true,
     "books gifts pillow"},
    {"togo-kahvila-kuura", "Kahvila Kuura", "Kahvila Kuura", "eat-and-drink", "Café", "Kahvila", "1", 2, "9",
     "Freshly roasted coffee and pastries.", "Tuoretta kahvia ja leivonnaisia.", 2, 21, true, "coffee latte bun"},
    {"togo-harbour-bakery", "Harbour Bakery", "Satamaleipomo", "eat-and-drink", "Bakery", "Leipomo", "2", 1, "27",
     "Rye bread, Karelian pies and cinnamon buns.", "Ruisleipää, piirakoita ja korvapuusteja.", 3, 19, true,
     "bread pie bakery"},
    {"lounge-varnholm", "Varnholm Lounge", "Varnholm Lounge", "lounges", "Lounge", "Lounge", "1", 3, "14",
     "Breakfast buffet, showers and a runway view.", "Aamiaisbuffet, suihkut ja näkymä kiitotielle.", 3, 20, true,
     "lounge shower breakfast"},
    {"lounge-northern-lights", "Northern Lights Lounge", "Revontuli Lounge", "lounges", "Lounge", "Lounge", "2", 3,
     "31", "Sauna, hot meals and quiet rooms beyond passport control.",
     "Sauna, lämmin ruoka ja hiljaiset huoneet passintarkastuksen jälkeen.", 4, 22, true, "lounge sauna"},
    {"svc-skyline-bar", "Skyline Bar", "Skyline Bar", "eat-and-drink", "Bar", "Baari", "2", 3, "33",
     "Local craft beer and long drinks by the window.", "Paikallisia pienpanimo-oluita ja lonkeroa ikkunan ääressä.", 6,
     22, true, "beer drinks"},
    {"svc-sushi-tori", "Sushi Tori", "Sushi Tori", "eat-and-drink", "Restaurant", "Ravintola", "2", 2, "24",
     "Sushi and noodle bowls made to order.", "Sushia ja nuudelikulhoja tilauksesta.", 5, 20, true, "sushi noodles"},
    {"svc-tax-free", "Varnholm Tax Free", "Varnholm Tax Free", "shopping", "Tax free shop", "Tax free -myymälä", "2", 2,
     "30", "Perfume, liquorice and spirits for travellers outside the EU.",
     "Hajuvesiä, lakritsia ja alkoholijuomia EU:n ulkopuolelle matkustaville.", 4, 22, true, "perfume liquorice"},
    {"svc-information-desk", "Information Desk", "Neuvonta", "travel-services", "Information", "Neuvonta", "1", 1,
     nullptr, "Help with flights, transport and finding your way.", "Apua lentoihin, liikenteeseen ja reitteihin.", 5,
     23, true, "info help desk neuvonta"},
    {"svc-pharmacy", "Airport Pharmacy", "Lentoaseman apteekki", "travel-services", "Pharmacy", "Apteekki", "1", 1,
     nullptr, "Medicines and travel health advice.", "Lääkkeitä ja matkailijan terveysneuvontaa.", 5, 19, true,
     "medicine apteekki"},
    {"svc-currency", "Currency Exchange", "Valuutanvaihto", "travel-services", "Currency exchange", "Valuutanvaihto",
     "1", 1, nullptr, "Cash in forty currencies.", "Käteistä neljässäkymmenessä valuutassa.", 4, 20, true,
     "money cash"},
    {"svc-lost-and-found", "Lost and Found", "Löytötavarat", "travel-services", "Service desk", "Palvelupiste", "1", 1,
     nullptr, "Lost something at the airport? Ask here.", "Hukkasitko jotain lentoasemalla? Kysy täältä.", 6, 16, false,
     "lost found"},
    {"svc-baggage-storage", "Baggage Storage", "Matkatavarasäilytys", "travel-services", "Service", "Palvelu", "1", 0,
     nullptr, "Leave your bags for an hour or a week.", "Jätä laukut säilöön tunniksi tai viikoksi.", 3, 22, true,
     "luggage lockers"},
    {"svc-play-area", "Moose Play Area", "Hirvileikkipaikka", "families", "Play area", "Leikkipaikka", "2", 2, "26",
     "Slides and soft blocks for the little ones.", "Liukumäkiä ja pehmopalikoita pienille.", 0, 24, false,
     "children kids"},
    {"svc-family-room", "Family Room", "Perhehuone", "families", "Family room", "Perhehuone", "1", 2, "10",
     "Nursing and changing room with a microwave.", "Imetys- ja hoitohuone, jossa mikroaaltouuni.", 0, 24, false,
     "baby nursing"},
    {"svc-chapel", "Quiet Chapel", "Hiljainen kappeli", "travel-services", "Chapel", "Hiljainen kappeli", "1", 3,
     nullptr, "A quiet room open to all.", "Kaikille avoin hiljainen huone.", 0, 24, false, "quiet prayer"},
}};

// Cuts at each space, so "books gifts pillow" gives three words. Two spaces in a row, or one at
// either end, would add an empty word, and an empty text gives a list with one empty word. The
// pointer must not be null.
nlohmann::json SplitWords(const char* words) {
    nlohmann::json list = nlohmann::json::array();
    std::string word;
    for (const char* c = words; *c; ++c) {
        if (*c == ' ') {
            list.push_back(word);
            word.clear();
        } else {
            word += *c;
        }
    }
    // No space follows the last word, so the loop leaves it to be added here.
    list.push_back(word);
    return list;
}

// Gives an empty string for an unknown id; ServicesOfCategory relies on this to recognise one.
std::string CategoryName(const std::string& id, bool finnish) {
    for (const CategorySpec& category : kCategories) {
        if (id == category.id) {
            return finnish ? category.finnish : category.english;
        }
    }
    return {};
}

}  // namespace

// Doesn't depend on the clock or on the services, so a category is listed even when no service
// belongs to it.
nlohmann::json Catalogue::Categories(bool finnish) const {
    nlohmann::json list = nlohmann::json::array();
    for (const CategorySpec& category : kCategories) {
        // A stable GUID per category, as the backend keeps one.
        const QUuid uuid = QUuid::createUuidV5(QUuid(), QByteArray("varnholm-category-") + category.id);
        // QUuid writes braces around the text unless told otherwise.
        list.push_back({{"Uuid", uuid.toString(QUuid::WithoutBraces).toStdString()},
                        {"Id", category.id},
                        {"Name", finnish ? category.finnish : category.english},
                        {"ImageUrl", Picture(std::string("category-") + category.id)},
                        {"MobileFrontOrder", category.order}});
    }
    return list;
}

// Builds the whole directory anew on each call, since the texts depend on the language and
// "OpenNow" on the clock.
nlohmann::json Catalogue::Services(const QDateTime& now, bool finnish) const {
    nlohmann::json list = nlohmann::json::array();
    // Taken in UTC to match opensUtc and closesUtc. Minutes are dropped, which is enough because
    // services open and close on the hour.
    const int hour = now.toUTC().time().hour();
    for (const ServiceSpec& spec : kServices) {
        // The shown hours are the UTC ones plus a fixed two, whatever the date. The remainder
        // wraps past midnight: the Skyline Bar's 6 to 22 becomes "8:00–0:00".
        const std::string opens = std::to_string((spec.opensUtc + 2) % 24);
        const std::string closes = std::to_string((spec.closesUtc + 2) % 24);
        // Has to be told apart before formatting, because 0 and 24 both become 2 and would read
        // "2:00–2:00".
        const bool allDay = spec.opensUtc == 0 && spec.closesUtc == 24;
        const std::string hours =
            allDay ? (finnish ? "Aina avoinna" : "Open around the clock") : opens + ":00–" + closes + ":00";
        const std::string terminal = std::string("Terminal ") + spec.terminal;
        // The coordinates are samples spread by floor and by the first two bytes of the English
        // name. Nordic Deli on floor 2 has 'N' = 78 and 'o' = 111, giving 63.05 + 0.003 + 0.0078 =
        // 63.0608 and 21.76 + 0.0111 = 21.7711. The phone number ends in 200 plus the row's index,
        // found by subtracting addresses, so `spec` must remain a reference into kServices and not
        // a copy. "OpenNow" leaves out the closing hour: a service closing at 20 is open at 19:59
        // UTC and closed at 20:00.
        list.push_back({
            {"Categories", {CategoryName(spec.category, finnish)}},
            {"CategoryIds", {spec.category}},
            {"CoordinateLatitude", 63.05 + 0.001 * (spec.floor + 1) + 0.0001 * static_cast<double>(spec.name[0])},
            {"CoordinateLongitude", 21.76 + 0.0001 * static_cast<double>(spec.name[1])},
            {"Description", finnish ? spec.finnishAbout : spec.englishAbout},
            {"Email", "info@varnholm.example"},
            {"Fax", nullptr},
            {"Floor", spec.floor},
            {"Id", spec.id},
            {"Images", {Picture(std::string("store-") + spec.id)}},
            {"Ingress", finnish ? spec.finnishAbout : spec.englishAbout},
            {"Keywords", SplitWords(spec.keywords)},
            {"Location", (finnish ? std::string("Terminaali ") + spec.terminal : terminal) + ", " +
                             (finnish ? "kerros " : "floor ") + std::to_string(spec.floor)},
            {"MainCategoryName", CategoryName(spec.category, finnish)},
            {"MainGate", spec.gate ? nlohmann::json(spec.gate) : nlohmann::json(nullptr)},
            {"MobileDescription", finnish ? spec.finnishAbout : spec.englishAbout},
            {"Name", finnish ? spec.finnishName : spec.name},
            {"NearTheGate", spec.gate ? nlohmann::json(std::string(finnish ? "Portti " : "Gate ") + spec.gate)
                                      : nlohmann::json(nullptr)},
            {"OpeningHours", hours},
            {"OpenNow", hour >= spec.opensUtc && hour < spec.closesUtc},
            {"Pay", spec.pay},
            {"PhoneNumber", "+358 20 555 0" + std::to_string(200 + (&spec - kServices.data()))},
            {"Slug", spec.id},
            {"Terminal", spec.terminal},
            {"Type", spec.category},
            {"TypeName", finnish ? spec.finnishType : spec.englishType},
            {"Website", std::string("https://www.varnholm.example/services/") + spec.id},
        });
    }
    return list;
}

std::optional<nlohmann::json> Catalogue::ServicesOfCategory(const std::string& categoryId, const QDateTime& now,
                                                            bool finnish) const {
    // Tested first so that an unknown category gives nothing, while a known one without services
    // gives an empty array. The language doesn't matter, as only emptiness is looked at.
    if (CategoryName(categoryId, false).empty()) {
        return std::nullopt;
    }
    nlohmann::json list = nlohmann::json::array();
    // Filters the full directory instead of building entries of its own, so they are identical to
    // those from Services, with phone numbers still counted over the whole table.
    for (const nlohmann::json& service : Services(now, finnish)) {
        // "CategoryIds" is an array with a single id, so its first element decides. Comparing ids
        // and not names keeps the filter independent of the language.
        if (service["CategoryIds"][0] == categoryId) {
            list.push_back(service);
        }
    }
    return list;
}

}  // namespace varnholm::sandbox
