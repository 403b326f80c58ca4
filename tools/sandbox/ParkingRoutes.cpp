/*
 * Serves the parking halls, their prices and availability, the payment page addresses and the
 * maintenance value. Halls and prices are computed on each call from the constant table kHalls, so
 * these routes keep no state of their own. The maintenance value and the base address are read
 * from the backend at the time of the call, through a captured reference, so the backend must
 * outlive the router.
 */
#include "tools/sandbox/Backend.h"
#include "tools/sandbox/Json.h"
#include "tools/sandbox/Router.h"
#include "tools/sandbox/Routes.h"

#include <QString>

#include <array>

namespace varnholm::sandbox {
namespace {

// One row feeds both parking/halls, which sends the travel times and car wash, and
// parking/details, which uses the prices and the longest stay. The travel times go out as text
// exactly as written, "-" included.
struct HallSpec {
    const char* name;
    const char* bus1;
    const char* bus2;
    const char* walk1;
    const char* walk2;
    int dayPrice;  // cents for the first day
    int extraDay;  // cents for each further day
    bool carWash;
    int longestStay;  // days the hall sells at most
};

constexpr std::array<HallSpec, 4> kHalls = {{
    {"P1", "-", "3 min", "2 min", "6 min", 2900, 2400, true, 14},
    {"P2", "3 min", "-", "7 min", "2 min", 2700, 2200, true, 14},
    {"P3", "5 min", "5 min", "12 min", "10 min", 1900, 1200, false, 14},
    {"P4", "8 min", "9 min", "-", "-", 1200, 700, false, 7},
}};

// Takes the 24 % tax out of a price that already includes it, rounding down to a whole cent: 2900
// * 24 / 124 gives 561. Multiplying first matters, as 24 / 124 alone would be 0 in integers.
int Vat(int price) {
    return price * 24 / 124;
}

// How full a hall is for a start day: the garages fill up towards the weekend.
const char* Availability(const HallSpec& hall, const QDate& day) {
    // A fixed formula of weekday and hall digit, so the same day always gets the same answer. P2
    // on a Monday: 1 * 17 + 50 * 5 = 267, where 50 is the character code of '2'; the last digit 7
    // means "Limited". It needs hall names of at least two characters.
    const int load = (day.dayOfWeek() * 17 + static_cast<int>(hall.name[1]) * 5) % 10;
    if (hall.name == std::string("P1") && day.dayOfWeek() == Qt::Friday) {
        return "Full";
    }
    return load >= 7 ? "Limited" : "Free";
}

}  // namespace

// Halls, prices and availability, the online payment page and the maintenance switch.
void AddParkingRoutes(Router& router, Backend& backend) {
    router.Add(Port::Secure, "GET", "parking/config/", HeaderRule::Standard, BodyRule::Empty, [](Call&) {
        return Reply::Json({{"PreBookingTimeLimit", 2 * 3600}});
    });

    router.Add(Port::Secure, "GET", "parking/maintenance", HeaderRule::Standard, BodyRule::Empty,
               [&backend](Call&) { return Reply::Json(backend.parkingMaintenance); });

    router.Add(Port::Secure, "GET", "parking/halls", HeaderRule::Standard, BodyRule::Empty, [](Call&) {
        nlohmann::json halls = nlohmann::json::array();
        for (const HallSpec& hall : kHalls) {
            // Starts as an empty object, so a hall without a car wash sends {} instead of null.
            nlohmann::json wash = nlohmann::json::object();
            if (hall.carWash) {
                wash["Interior"] = {{"Price", 4900}, {"VatAmount", Vat(4900)}};
                wash["Exterior"] = {{"Price", 3900}, {"VatAmount", Vat(3900)}};
                wash["Combined"] = {{"Price", 7900}, {"VatAmount", Vat(7900)}};
            }
            halls.push_back({{"Name", hall.name},
                             {"BusToTerminal1", hall.bus1},
                             {"BusToTerminal2", hall.bus2},
                             {"WalkToTerminal1", hall.walk1},
                             {"WalkToTerminal2", hall.walk2},
                             {"CarWash", wash}});
        }
        return Reply::Json({{"Halls", halls}});
    });

    router.Add(Port::Secure, "GET", "parking/details", HeaderRule::Standard, BodyRule::Empty, [](Call& call) {
        const std::string startText = call.Query("startTime").value_or("");
        const QString text = QString::fromStdString(startText);
        // The quoted 'Z' is matched as a plain character, not read as UTC. The weekday used below
        // is therefore that of the date as written in the query.
        const QDateTime start = QDateTime::fromString(text, QStringLiteral("yyyy-MM-ddTHH:mm:ss'Z'"));
        if (startText.empty() || !start.isValid()) {
            return call.Reject(400, "startTime must be written yyyy-MM-ddTHH:mm:ssZ");
        }
        nlohmann::json prices = nlohmann::json::array();
        for (const HallSpec& hall : kHalls) {
            // Lists each stay length a hall sells, 14 + 14 + 14 + 7 = 49 entries in all, for the
            // one start day.
            for (int days = 1; days <= hall.longestStay; ++days) {
                // Stays that start at the weekend cost a little more.
                const int weekend = start.date().dayOfWeek() >= Qt::Friday ? 300 : 0;
                // The weekend supplement is added once per stay, for a start on Friday, Saturday
                // or Sunday. Three days in P1 from a Friday cost 2900 + 2 * 2400 + 300 = 8000.
                const int full = hall.dayPrice + (days - 1) * hall.extraDay + weekend;
                const bool campaign = hall.name == std::string("P3") && days >= 7;
                // Seven days in P3 from a Monday are 1900 + 6 * 1200 = 9100 in full and 7280 with
                // the campaign. DefaultPrice keeps the full figure, while the VAT is taken from
                // the reduced one.
                const int price = campaign ? full * 80 / 100 : full;
                prices.push_back({
                    {"ParkingHall", hall.name},
                    {"Product", std::string(hall.name) + "-" + std::to_string(days) + "d"},
                    {"Duration", days},
                    {"Availability", Availability(hall, start.date())},
                    {"Price", price},
                    {"VatAmount", Vat(price)},
                    {"DefaultPrice", full},
                    {"PricingLabel", {{"en", "Online price"}, {"fi", "Verkkohinta"}}},
                    {"Campaign",
                     campaign ? nlohmann::json{{"Title", {{"en", "Long stay -20 %"}, {"fi", "Pitkä pysäköinti -20 %"}}},
                                               {"Id", 7301}}
                              : nlohmann::json(nullptr)},
                });
            }
        }
        return Reply::Json(prices);
    });

    router.Add(Port::Secure, "GET", "ParkingOnlinePayment", HeaderRule::Standard, BodyRule::Empty, [&backend](Call&) {
        return Reply::Json({{"LoggedOutUrl", backend.plainBase + "web/parking/pay/"},
                            {"LoggedInUrl", backend.plainBase + "web/parking/pay/account/"},
                            {"IsEnabled", true}});
    });
}

}  // namespace varnholm::sandbox
