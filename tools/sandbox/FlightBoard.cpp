/*
 * Makes up the airport's departures and arrivals by arithmetic alone, so the same count, direction
 * and `now` give the same board on every call. Schedule lays sorted flights over three days, from
 * yesterday to tomorrow. Build finds the first flight not yet due, gives each flight a remark by
 * its distance from that point, and then fills in times, gate or belt to suit the remark. Followed
 * builds both boards and picks flights by tag. Tags depend on the flight count and the UTC date of
 * `now`, so one saved earlier may match nothing once either changes.
 */
#include "tools/sandbox/FlightBoard.h"

#include "tools/sandbox/Json.h"

#include <QString>
#include <QTimeZone>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>

namespace varnholm::sandbox {
namespace {

struct Destination {
    const char* code;
    const char* english;
    const char* finnish;
};

// Entries are picked by seed % size, so adding or moving one reroutes the generated flights. The
// first five also serve as stops on the way.
constexpr std::array<Destination, 30> kDestinations = {{
    {"ARN", "Stockholm", "Tukholma"},
    {"OSL", "Oslo", "Oslo"},
    {"CPH", "Copenhagen", "Kööpenhamina"},
    {"TLL", "Tallinn", "Tallinna"},
    {"RIX", "Riga", "Riika"},
    {"LHR", "London", "Lontoo"},
    {"FRA", "Frankfurt", "Frankfurt"},
    {"AMS", "Amsterdam", "Amsterdam"},
    {"CDG", "Paris", "Pariisi"},
    {"MUC", "Munich", "München"},
    {"BER", "Berlin", "Berliini"},
    {"KEF", "Reykjavik", "Reykjavik"},
    {"WAW", "Warsaw", "Varsova"},
    {"IST", "Istanbul", "Istanbul"},
    {"DOH", "Doha", "Doha"},
    {"OUL", "Oulu", "Oulu"},
    {"RVN", "Rovaniemi", "Rovaniemi"},
    {"KTT", "Kittilä", "Kittilä"},
    {"IVL", "Ivalo", "Ivalo"},
    {"VAA", "Vaasa", "Vaasa"},
    {"AGP", "Málaga", "Málaga"},
    {"ALC", "Alicante", "Alicante"},
    {"LPA", "Gran Canaria", "Gran Canaria"},
    {"ZRH", "Zurich", "Zürich"},
    {"VIE", "Vienna", "Wien"},
    {"PRG", "Prague", "Praha"},
    {"HND", "Tokyo", "Tokio"},
    {"JFK", "New York", "New York"},
    {"DXB", "Dubai", "Dubai"},
    {"BKK", "Bangkok", "Bangkok"},
}};

// Used both for the operating airline and for the code-share partner.
constexpr std::array<const char*, 12> kAirlines = {"AY", "SK", "DY", "LH", "KL", "BA",
                                                   "AF", "FI", "BT", "LO", "TK", "QR"};

struct RemarkText {
    const char* english;
    const char* finnish;
};

// Built once, on first use. The empty code used for "no remark" has no entry on purpose: Build
// turns the failed lookup into a null text.
const std::map<std::string, RemarkText>& RemarkTexts() {
    static const std::map<std::string, RemarkText> texts = {
        {"BOR", {"Boarding", "Koneeseen nousu"}},
        {"BRR", {"Boarding", "Koneeseen nousu"}},
        {"FIN", {"Final call", "Viimeinen kutsu"}},
        {"CLD", {"Cancelled", "Peruttu"}},
        {"GTO", {"Go to gate", "Siirry portille"}},
        {"GTC", {"Gate closed", "Portti suljettu"}},
        {"RMV", {"Gate closed", "Portti suljettu"}},
        {"LAN", {"Landed", "Laskeutunut"}},
        {"DEP", {"Departed", "Lähtenyt"}},
        {"EST", {"Estimated", "Arvioitu"}},
        {"DEL", {"Delayed", "Myöhässä"}},
        {"DIV", {"Diverted", "Ohjattu muualle"}},
        {"DLU", {"Delayed until", "Myöhässä klo"}},
        {"ETA", {"Approaching", "Lähestyy"}},
        {"NDT", {"New departure time", "Uusi lähtöaika"}},
        {"INF", {"New information at", "Lisätietoa klo"}},
    };
    return texts;
}

// Each list's usual traffic: about fifty flights a day.
constexpr int kDefaultPerDay = 52;
// Flights run from 05:00 to 23:30 airport time, that is 03:00 to 21:30 UTC in summer.
constexpr qint64 kFirstSecondOfDay = 3 * 3600;
// The 18.5 hours between those times, 66600 seconds.
constexpr qint64 kServiceSeconds = 18 * 3600 + 1800;

// Scrambles the bits so that neighbouring indexes get unrelated seeds. Each step can be undone (a
// shifted xor, or a multiplication by an odd number), so different inputs never give the same
// result. Unsigned arithmetic makes the overflow well defined.
std::uint32_t Mix(std::uint32_t value) {
    value ^= value >> 16;
    value *= 0x7feb352dU;
    value ^= value >> 15;
    value *= 0x846ca68bU;
    value ^= value >> 16;
    return value;
}

nlohmann::json IsoOrNull(const std::optional<QDateTime>& time) {
    return time ? nlohmann::json(IsoTime(*time)) : nlohmann::json(nullptr);
}

// One generated flight before its remark is known. The pointers lead into kDestinations, which
// lives as long as the program; a null `via` means a direct flight and an empty `codeShare` means
// none. `seed` is kept so that Build can derive gate, desks and delays from it.
struct Slot {
    QDateTime scheduled;
    std::string flightNumber;
    const Destination* destination;
    const Destination* via;
    std::string codeShare;
    int terminal;
    std::uint32_t seed;
};

// Spreads `count` flights evenly over three service days, starting yesterday. With 156 flights,
// number 52 has the offset 52 * 199800 / 156 = 66600, which is day 1, second 0: today at 03:00
// UTC, before its small shift. `count` must be positive because it is a divisor; Count() sees to
// that.
std::vector<Slot> Schedule(bool departures, const QDateTime& now, int count) {
    const QDateTime firstDay(now.toUTC().date().addDays(-1), QTime(0, 0), QTimeZone::utc());
    const qint64 spacing = std::max<qint64>(1, 3 * kServiceSeconds / count);
    std::vector<Slot> board;
    board.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Depends only on the index and the direction, never on the time, so repeated calls agree.
        // The two added constants keep arrivals from mirroring departures.
        const std::uint32_t seed = Mix(static_cast<std::uint32_t>(i) * 2654435761U + (departures ? 17U : 91U));
        // Widened to 64 bits before multiplying: a million flights times 199800 seconds is far
        // beyond a 32-bit int.
        const qint64 offset = static_cast<qint64>(i) * 3 * kServiceSeconds / count;
        const int day = static_cast<int>(offset / kServiceSeconds);
        // The last term shifts a flight by less than two fifths of the gap to its neighbour. With
        // 156 flights the gap is 1280 s and the largest shift is 99 * 1280 / 250 = 506 s.
        qint64 second = kFirstSecondOfDay + offset % kServiceSeconds + static_cast<qint64>(seed % 100) * spacing / 250;
        // Holds for up to 624 flights, where the gap is still 320 s. Denser boards would pile
        // several flights onto each five-minute mark, so they keep their exact seconds.
        if (count <= 3 * kDefaultPerDay * 4) {
            second -= second % 300;  // ordinary timetables run on five-minute marks
        }
        const Destination& destination = kDestinations[seed % kDestinations.size()];
        const Destination* via = (seed >> 8) % 9 == 0 ? &kDestinations[(seed >> 12) % 5] : nullptr;
        const char* airline = kAirlines[(seed >> 4) % kAirlines.size()];
        // 100 to 899, plus 1000 for each full thousand of the index, so flights from different
        // thousands cannot share a number. Index 2345 with a remainder of 250 gives 100 + 250 +
        // 2000 = 2350.
        const int number = 100 + static_cast<int>((seed >> 16) % 800) + (i / 1000) * 1000;
        const std::string codeShare = (seed >> 20) % 3 == 0 ? std::string(kAirlines[(seed >> 24) % kAirlines.size()]) +
                                                                  std::to_string(5000 + (seed >> 10) % 4000)
                                                            : std::string();
        // A stop that equals the destination is dropped, so no route passes through its own end
        // point.
        board.push_back({firstDay.addDays(day).addSecs(second), std::string(airline) + std::to_string(number),
                         &destination, via == &destination ? nullptr : via, codeShare,
                         static_cast<int>(seed % 3 == 0 ? 2 : 1), seed});
    }
    // Build's search for the next flight and the remark tables rely on time order. The stable sort
    // leaves flights at the same time in index order.
    std::stable_sort(board.begin(), board.end(),
                     [](const Slot& a, const Slot& b) { return a.scheduled < b.scheduled; });
    return board;
}

std::string Tag(const Slot& slot) {
    return IsoTime(slot.scheduled) + "-" + slot.flightNumber;
}

// Only the colons change: a time of 05:10 inside the tag becomes 05-10.
std::string PushTag(const std::string& tag) {
    std::string push = tag;
    std::replace(push.begin(), push.end(), ':', '-');
    return push;
}

// The code of the flight at `index` when `next` is the first flight not yet due.
std::string DepartureRemark(int index, int next, std::uint32_t seed) {
    // Codes for fifteen flights in a row, from two before `next` to twelve after it. The flight at
    // `next` has relative 2 and gets FIN, the one before it RMV, and anything earlier than the
    // table is DEP. Together with the arrivals table this shows every remark code, provided enough
    // flights lie around `next`.
    static const std::array<const char*, 15> nearNow = {"GTC", "RMV", "FIN", "BOR", "BRR", "GTO", "EST", "DEL",
                                                        "",    "CLD", "",    "NDT", "INF", "",    "DLU"};
    const int relative = index - next + 2;
    if (relative < 0) {
        return "DEP";
    }
    if (relative < static_cast<int>(nearNow.size())) {
        return nearNow[static_cast<std::size_t>(relative)];
    }
    static const std::array<const char*, 8> later = {"EST", "DEL", "", "", "", "", "", ""};
    // Beyond the table about one flight in 41 is cancelled, and most of the others have no remark.
    // The shift takes other bits of the seed for the second choice.
    return seed % 41 == 0 ? "CLD" : later[(seed >> 5) % later.size()];
}

std::string ArrivalRemark(int index, int next, std::uint32_t seed) {
    // Starts one flight before `next`: that one is LAN, the flight at `next` is ETA, and the last
    // entry falls eleven after it.
    static const std::array<const char*, 13> nearNow = {"LAN", "ETA", "EST", "DEL", "", "DIV", "",
                                                        "CLD", "",    "NDT", "INF", "", "DLU"};
    const int relative = index - next + 1;
    if (relative < 0) {
        return "LAN";
    }
    if (relative < static_cast<int>(nearNow.size())) {
        return nearNow[static_cast<std::size_t>(relative)];
    }
    static const std::array<const char*, 6> later = {"EST", "", "", "", "", ""};
    return seed % 47 == 0 ? "CLD" : later[(seed >> 5) % later.size()];
}

}  // namespace

// Sorted by code, since it follows the map's order. The empty "no remark" is not among them.
const std::vector<std::string>& FlightBoard::RemarkCodes() {
    static const std::vector<std::string> codes = [] {
        std::vector<std::string> all;
        for (const auto& [code, text] : RemarkTexts()) {
            all.push_back(code);
        }
        return all;
    }();
    return codes;
}

// Zero or less means the usual traffic of three days, 3 * 52 = 156, so the result is always
// positive, as Schedule needs.
int FlightBoard::Count() const {
    return count_ > 0 ? count_ : 3 * kDefaultPerDay;
}

nlohmann::json FlightBoard::Departures(const QDateTime& now, bool finnish) const {
    return Build(true, now, finnish);
}

nlohmann::json FlightBoard::Arrivals(const QDateTime& now, bool finnish) const {
    return Build(false, now, finnish);
}

nlohmann::json FlightBoard::Build(bool departures, const QDateTime& now, bool finnish) const {
    const std::vector<Slot> board = Schedule(departures, now, Count());
    // If every flight is already past, this is the size of the board, and the remark functions
    // still work from it.
    const int next = static_cast<int>(
        std::find_if(board.begin(), board.end(), [&](const Slot& slot) { return slot.scheduled >= now; }) -
        board.begin());
    nlohmann::json list = nlohmann::json::array();
    for (int i = 0; i < static_cast<int>(board.size()); ++i) {
        const Slot& slot = board[static_cast<std::size_t>(i)];
        const std::string code = departures ? DepartureRemark(i, next, slot.seed) : ArrivalRemark(i, next, slot.seed);
        // From -10 to 30 minutes in steps of five: a seed remainder of 0 gives -10 and 8 gives 30.
        const int delayMinutes = static_cast<int>(slot.seed % 9) * 5 - 10;
        std::optional<QDateTime> estimated;
        std::optional<QDateTime> touchdown;
        // The remark decides which time is set, and never both. Codes not named here, such as CLD
        // or BOR, leave both null. A departed flight puts its actual time in touchdownTime as
        // well.
        if (code == "DEP" || code == "LAN") {
            touchdown = slot.scheduled.addSecs(delayMinutes * 60);
        } else if (code == "EST" || code == "ETA") {
            // EST is ten minutes early at even positions and 15 minutes late at odd ones, so
            // boards show both; ETA is always 15 minutes late.
            estimated = slot.scheduled.addSecs((code == "EST" && i % 2 == 0 ? -10 : 15) * 60);
        } else if (code == "DEL" || code == "DLU" || code == "INF") {
            // 45, 60, 75 or 90 minutes late, by the seed.
            estimated = slot.scheduled.addSecs((45 + static_cast<int>(slot.seed % 4) * 15) * 60);
        } else if (code == "NDT") {
            estimated = slot.scheduled.addSecs(3 * 3600 + 20 * 60);
        }
        std::string routeCodes = slot.destination->code;
        std::string routeAirports = finnish ? slot.destination->finnish : slot.destination->english;
        // The stop goes before the destination in both strings, and the codes and names must keep
        // the same order.
        if (slot.via) {
            routeCodes = std::string(slot.via->code) + ", " + routeCodes;
            routeAirports = std::string(finnish ? slot.via->finnish : slot.via->english) + ", " + routeAirports;
        }
        const std::string tag = Tag(slot);
        const auto text = RemarkTexts().find(code);
        nlohmann::json flight = {
            {"tag", tag},
            {"pushTag", PushTag(tag)},
            {"flightNumber", slot.flightNumber},
            {"homeAirport", "QEV"},
            {"flightRouteCodes", routeCodes},
            {"flightRouteAirports", routeAirports},
            {"publicRemarkCode", code.empty() ? nlohmann::json(nullptr) : nlohmann::json(code)},
            {"publicRemarkText", text == RemarkTexts().end()
                                     ? nlohmann::json(nullptr)
                                     : nlohmann::json(finnish ? text->second.finnish : text->second.english)},
            // The operating flight's own number comes first, as on the airport's boards.
            {"codeShareFlights",
             slot.codeShare.empty() ? slot.flightNumber : slot.flightNumber + ", " + slot.codeShare},
            {"scheduledTime", IsoTime(slot.scheduled)},
            {"estimatedTime", IsoOrNull(estimated)},
            {"touchdownTime", IsoOrNull(touchdown)},
        };
        const std::string terminal = std::to_string(slot.terminal);
        if (departures) {
            // Terminal 1 has gates 1 to 19 and terminal 2 has 20 to 38, so a gate number belongs
            // to one terminal.
            const int gate = (slot.terminal == 1 ? 1 : 20) + static_cast<int>(slot.seed % 19);
            const bool selfService = slot.seed % 6 == 0;
            // Desks come in blocks of six: 100 to 105, 106 to 111 and so on up to 147, or 200 to
            // 247 in terminal 2. About one flight in six has none.
            const int firstDesk = (slot.terminal == 1 ? 100 : 200) + static_cast<int>((slot.seed >> 3) % 8) * 6;
            flight["gate"] = code == "CLD" ? nlohmann::json(nullptr) : nlohmann::json(std::to_string(gate));
            flight["checkin_min"] = selfService ? nlohmann::json(nullptr) : nlohmann::json(firstDesk);
            flight["checkin_max"] = selfService ? nlohmann::json(nullptr) : nlohmann::json(firstDesk + 5);
            // 35 minutes before the estimate if there is one, otherwise before the schedule. A
            // 10:00 flight now expected at 10:15 boards at 09:40.
            flight["boardingTime"] = IsoTime(estimated.value_or(slot.scheduled).addSecs(-35 * 60));
            // "Go to gate" always comes with a gate change, and about one other flight in 13 has
            // one too. A cancelled flight has no gate, so it gets no previous one either.
            flight["previousGate"] = (code == "GTO" || slot.seed % 13 == 0) && code != "CLD"
                                         ? nlohmann::json(std::to_string(gate + 2))
                                         : nlohmann::json(nullptr);
            flight["departureTerminal"] = terminal;
        } else {
            const bool landed = code == "LAN";
            // Reading `touchdown` is allowed because it was set above for every LAN flight.
            const qint64 sinceLanding = landed ? touchdown->secsTo(now) : 0;
            // Belts run from 1 to 9; 0 means none yet, as the flight has not landed.
            flight["belt"] = landed ? 1 + static_cast<int>(slot.seed % 9) : 0;
            flight["approachTime"] = IsoTime(estimated.value_or(slot.scheduled).addSecs(-25 * 60));
            // Bag times stay null until they have passed. Twenty minutes after touchdown the first
            // bag has its time (12 minutes) and the last bag (35 minutes) is still null.
            flight["firstBagOnBelt"] =
                landed && sinceLanding > 12 * 60 ? IsoOrNull(touchdown->addSecs(12 * 60)) : nlohmann::json(nullptr);
            flight["lastBagOnBelt"] =
                landed && sinceLanding > 35 * 60 ? IsoOrNull(touchdown->addSecs(35 * 60)) : nlohmann::json(nullptr);
            flight["arrivalTerminal"] = terminal;
        }
        list.push_back(std::move(flight));
    }
    return list;
}

std::optional<nlohmann::json> FlightBoard::Followed(const std::string& tag, const QDateTime& now, bool finnish) const {
    // Naming the set type selects the overload below. The result holds at most the flights with
    // this tag, and the first one is taken.
    nlohmann::json found = Followed(std::set<std::string>{tag}, now, finnish);
    return found.empty() ? std::nullopt : std::optional(found[0]);
}

nlohmann::json FlightBoard::Followed(const std::set<std::string>& tags, const QDateTime& now, bool finnish) const {
    nlohmann::json list = nlohmann::json::array();
    // Saves generating both boards when nothing is followed.
    if (tags.empty()) {
        return list;
    }
    // Departures come first, then arrivals, so the combined list is not in one time order. Tags
    // found on neither board are left out without an error.
    for (const bool departures : {true, false}) {
        for (const nlohmann::json& flight : Build(departures, now, finnish)) {
            if (!tags.count(flight["tag"].get<std::string>())) {
                continue;
            }
            // The followed-flights list carries both kinds' members and says which kind it is.
            nlohmann::json combined = {
                {"belt", 0},
                {"approachTime", "0001-01-01T00:00:00Z"},
                {"firstBagOnBelt", nullptr},
                {"lastBagOnBelt", nullptr},
                {"arrivalTerminal", nullptr},
                {"gate", nullptr},
                {"checkin_min", nullptr},
                {"checkin_max", nullptr},
                {"boardingTime", "0001-01-01T00:00:00Z"},
                {"previousGate", nullptr},
                {"departureTerminal", nullptr},
            };
            // The defaults above have to be in place first: update() overwrites them with the
            // members this flight really has. A departure thus keeps belt 0 and the year 0001
            // approach time, and an arrival keeps a null gate.
            combined.update(flight);
            combined["is_departure"] = departures;
            list.push_back(std::move(combined));
        }
    }
    return list;
}

}  // namespace varnholm::sandbox
