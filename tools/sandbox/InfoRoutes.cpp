/*
 * Answers the read-only information calls, from server time and app version to news, security
 * queues and map addresses. Replies are made on the spot from constants, call.now and a few
 * backend fields, and no handler here changes the backend. The queue calls share one model, in
 * which WaitingMinutes gives the wait at a moment and IsOpen the opening hours. securityQueues
 * samples that model now and Forecast samples it over a day, so a change to the model shows in
 * both.
 */
#include "tools/sandbox/Backend.h"
#include "tools/sandbox/Json.h"
#include "tools/sandbox/Router.h"
#include "tools/sandbox/Routes.h"

#include <QTimeZone>

#include <array>
#include <cmath>

namespace varnholm::sandbox {
namespace {

// Closing comes before opening in the field order, and the table below relies on that. The opening
// hour is included and the closing hour is not. The opening hour must be the smaller one, as
// IsOpen has no case for a window across midnight.
struct Checkpoint {
    const char* name;
    double peak;  // minutes at the morning peak
    int closesUtc;
    int opensUtc;
};

// The names double as keys: securityQueues hands them out and securityForecasts compares its path
// segment with them exactly, so renaming one changes both calls.
constexpr std::array<Checkpoint, 3> kCheckpoints = {{
    {"Security Point 1", 18.0, 22, 2},
    {"Security Point 2 Down", 26.0, 21, 3},
    {"Security Point 3", 9.0, 17, 5},
}};

// Minutes of waiting at a moment: a morning and an afternoon rush over a quiet base.
double WaitingMinutes(const Checkpoint& checkpoint, const QDateTime& at) {
    // Each rush is a bell curve around its UTC hour, 4.5 for 04:30 and 13.5 for 13:30. Security
    // Point 1 gives 2 + 18 * 1 = 20 minutes at 04:30 and 2 + 18 * 0.6 = 12.8 at 13:30, the other
    // curve being practically zero each time. Opening hours play no part here; that is left to
    // IsOpen.
    const double hour = at.toUTC().time().msecsSinceStartOfDay() / 3600000.0;
    const double morning = std::exp(-std::pow((hour - 4.5) / 1.2, 2));
    const double afternoon = 0.6 * std::exp(-std::pow((hour - 13.5) / 1.5, 2));
    return 2.0 + checkpoint.peak * (morning + afternoon);
}

bool IsOpen(const Checkpoint& checkpoint, const QDateTime& at) {
    const int hour = at.toUTC().time().hour();
    // Security Point 3 is open from 05:00 to 16:59 UTC; at 17:00 the hour equals closesUtc and it
    // is closed.
    return hour >= checkpoint.opensUtc && hour < checkpoint.closesUtc;
}

// The airport's day, as the forecast's consumers read it: a point per half hour from local midnight,
// with no wait while the checkpoint is closed.
nlohmann::json Forecast(const Checkpoint& checkpoint, const QDateTime& now) {
    nlohmann::json points = nlohmann::json::array();
    const QTimeZone airport("Europe/Helsinki");
    // Without time zone data for Helsinki a fixed UTC+2 stands in, and the local wall time is
    // carried in a value labelled UTC. At 23:00 UTC on the 10th it reads 01:00 on the 11th, so the
    // day starts at midnight on the 11th less two hours, which is 22:00 UTC on the 10th.
    const QDateTime local = airport.isValid() ? now.toTimeZone(airport) : now.toUTC().addSecs(2 * 3600);
    const QDateTime day = airport.isValid() ? QDateTime(local.date(), QTime(0, 0), airport).toUTC()
                                            : QDateTime(local.date(), QTime(0, 0), QTimeZone::utc()).addSecs(-2 * 3600);
    // Steps are taken in UTC, so the points stay 30 minutes apart and the 48 of them cover 24
    // hours even on a day when the clocks change.
    for (int slot = 0; slot < 48; ++slot) {
        const QDateTime at = day.addSecs(slot * 1800);
        const double waiting = IsOpen(checkpoint, at) ? WaitingMinutes(checkpoint, at) : 0.0;
        // A closed slot has waiting 0 and so 40 entering, the lowest value, which keeps the
        // subtractions of 3 and 5 below from going negative. At 20 minutes it is 40 + 280 = 320,
        // with averageProcessing 304 and averageWaiting 20 * 320 / 30 = 213.3.
        const int entering = static_cast<int>(std::lround(40 + waiting * 14));
        points.push_back({
            {"messageTimestamp", IsoTime(at)},
            {"checkpointName", checkpoint.name},
            {"averageCapacity", 180.0},
            {"averageProcessing", std::round(entering * 0.95 * 10) / 10},
            {"averageWaiting", std::round(waiting * entering / 30 * 10) / 10},
            {"averageWaitingTime", std::round(waiting * 10) / 10},
            {"countEnteringQueue", entering},
            {"countEnteringProcess", entering - 3},
            {"countExitingProcess", entering - 5},
        });
    }
    return points;
}

}  // namespace

// Server time, version gate and the small configuration documents.
void AddInfoRoutes(Router& router, Backend& backend) {
    router.Add(Port::Secure, "GET", "ping", HeaderRule::None, BodyRule::Empty,
               [](Call&) { return Reply::Bytes("pong", "text/plain"); });

    router.Add(Port::Secure, "GET", "time/utc", HeaderRule::Standard, BodyRule::Empty, [](Call& call) {
        return Reply::Json({{"Time", IsoTime(call.now)}});
    });

    router.Add(Port::Secure, "GET", "appVersion", HeaderRule::Standard, BodyRule::Empty, [](Call& call) {
        const auto platform = call.Query("platform");
        // The platform only has to be present; its value does not change the answer.
        if (!platform || platform->empty()) {
            return call.Reject(400, "appVersion needs the platform in the query");
        }
        const bool fi = call.Finnish();
        return Reply::Json({
            {"Version", "1.0.0"},
            {"UpdateTitle", Pick(fi, "A new version is available", "Uusi versio on saatavilla")},
            {"UpdateDescription", Pick(fi, "Update the app to keep your flights and receipts up to date.",
                                       "Päivitä sovellus, niin lentosi ja kuittisi pysyvät ajan tasalla.")},
            {"UpdateUrl", "https://apps.varnholm.example/airport"},
            {"IsForced", false},
        });
    });

    router.Add(Port::Secure, "GET", "config/websiteSettings/", HeaderRule::Standard, BodyRule::Empty,
               [&backend](Call&) {
                   // Both languages go out in one reply, so call.Finnish is not consulted, unlike
                   // in the news calls.
                   const std::string web = backend.plainBase + "web/";
                   return Reply::Json({
                       {"LoungeWebUrlFi", web + "lounges/fi/"},
                       {"LoungeWebUrlEn", web + "lounges/en/"},
                       {"ParkingWebUrlFi", web + "parking/fi/"},
                       {"ParkingWebUrlEn", web + "parking/en/"},
                       {"TokenParameter", "token"},
                   });
               });

    // The pages are in the language that the app asks its configuration in.
    router.Add(Port::Secure, "GET", "news/newsroom", HeaderRule::Standard, BodyRule::Empty, [&backend](Call& call) {
        const std::string web = backend.plainBase + "web/";
        const std::string language = call.Finnish() ? "?lang=fi" : "";
        return Reply::Json({
            {"NewsroomUrl", web + "newsroom/" + language},
            {"ArticleIdentifier", "/article/"},
            {"TrafficNewsUrl", web + "traffic/" + language},
            {"WebViewModeQueryParam", "inapp"},
        });
    });

    router.Add(Port::Secure, "GET", "news/crisisnews", HeaderRule::Standard, BodyRule::Empty, [&backend](Call& call) {
        const bool fi = call.Finnish();
        const std::string articles = backend.plainBase + "web/traffic/article/";
        const std::string language = fi ? "?lang=fi" : "";
        // Starts as an explicit array, because a default json value is null and the reply has to
        // stay a list when neither flag is set. With both set, the crisis post comes first. The
        // start dates count back from call.now, so they follow the sandbox clock.
        nlohmann::json posts = nlohmann::json::array();
        if (backend.crisisNews) {
            posts.push_back({
                {"Title", Pick(fi, "Storm warning: expect delays this evening",
                               "Myrskyvaroitus: iltaan odotettavissa viivästyksiä")},
                {"Ingress",
                 Pick(fi, "Check your flight before you leave home.", "Tarkista lentosi ennen kuin lähdet kotoa.")},
                {"Text", Pick(fi, "Strong winds may delay departures after 18:00.",
                              "Kova tuuli voi viivästyttää lähtöjä klo 18 jälkeen.")},
                {"Slug", articles + "storm-warning" + language},
                {"Image", backend.plainBase + "pictures/news-storm.png"},
                {"start_date", IsoTime(call.now.addSecs(-3600))},
                {"attention_type", "crisis"},
            });
        }
        if (backend.trafficNews) {
            posts.push_back({
                {"Title", Pick(fi, "Road works on the airport road", "Tietöitä lentoasemantiellä")},
                {"Ingress", Pick(fi, "Allow ten extra minutes when driving to Terminal 2.",
                                 "Varaa kymmenen minuuttia lisäaikaa ajaessasi terminaaliin 2.")},
                {"Text", Pick(fi,
                              "The left lane of the airport road is closed between the roundabout and Terminal 2 "
                              "until the end of the month. Buses run as usual.",
                              "Lentoasemantien vasen kaista on suljettu liikenneympyrän ja terminaalin 2 välillä kuun "
                              "loppuun asti. Bussit kulkevat normaalisti.")},
                {"Slug", articles + "road-works-airport-road" + language},
                {"Image", backend.plainBase + "pictures/news-road-works.png"},
                {"start_date", IsoTime(call.now.addDays(-2))},
                {"attention_type", "traffic"},
            });
        }
        return Reply::Json(posts);
    });

    // Nothing newer than the app's own texts: version 0 sets are skipped by the app.
    router.Add(Port::Secure, "GET", "localization/strings", HeaderRule::Standard, BodyRule::Empty, [](Call&) {
        return Reply::Json(nlohmann::json::array({{{"LanguageCode", "en"}, {"Version", 1}, {"Data", ""}},
                                                  {{"LanguageCode", "fi"}, {"Version", 1}, {"Data", ""}}}));
    });

    router.Add(Port::Secure, "GET", "securityQueues", HeaderRule::Standard, BodyRule::Empty, [](Call& call) {
        nlohmann::json queues = nlohmann::json::array();
        for (const Checkpoint& checkpoint : kCheckpoints) {
            // The wait is not zeroed outside opening hours, unlike in Forecast: at 20:00 UTC
            // Security Point 3 reports 120 seconds with OpenNow false, so a reader has to look at
            // OpenNow as well.
            queues.push_back({{"Name", checkpoint.name},
                              {"WaitingTimeInSeconds", std::lround(WaitingMinutes(checkpoint, call.now) * 60)},
                              {"OpenNow", IsOpen(checkpoint, call.now)}});
        }
        return Reply::Json(queues);
    });

    router.Add(Port::Secure, "GET", "securityForecasts/{checkpoint}", HeaderRule::Standard, BodyRule::Empty,
               [](Call& call) {
                   for (const Checkpoint& checkpoint : kCheckpoints) {
                       if (call.captures["checkpoint"] == checkpoint.name) {
                           return Reply::Json(Forecast(checkpoint, call.now));
                       }
                   }
                   return call.Reject(404, "no checkpoint is named " + call.captures["checkpoint"]);
               });

    router.Add(Port::Secure, "GET", "map/endpoints/", HeaderRule::Standard, BodyRule::Empty, [&backend](Call&) {
        // Map data is addressed under secureBase, while the web pages and news pictures above use
        // plainBase. Both bases are joined as they are, so they must end in a slash.
        const std::string map = backend.secureBase + "map/";
        return Reply::Json({{"basemap", map + "basemap.json"},
                            {"spaceFeatures", {map + "spaces-floor-1.json", map + "spaces-floor-2.json"}},
                            {"pointFeatures", {map + "points.json"}},
                            {"spriteSheets", {map + "sprites/icons"}}});
    });
}

}  // namespace varnholm::sandbox
