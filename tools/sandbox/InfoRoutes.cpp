#include "tools/sandbox/Backend.h"
#include "tools/sandbox/Json.h"
#include "tools/sandbox/Router.h"
#include "tools/sandbox/Routes.h"

namespace varnholm::sandbox {

// Server time, version gate and the small configuration documents.
void AddInfoRoutes(Router& router, Backend& backend) {
    router.Add(Port::Secure, "GET", "ping", HeaderRule::None, BodyRule::Empty,
               [](Call&) { return Reply::Bytes("pong", "text/plain"); });

    router.Add(Port::Secure, "GET", "time/utc", HeaderRule::Standard, BodyRule::Empty, [](Call& call) {
        return Reply::Json({{"Time", IsoTime(call.now)}});
    });

    router.Add(Port::Secure, "GET", "appVersion", HeaderRule::Standard, BodyRule::Empty, [](Call& call) {
        const auto platform = call.Query("platform");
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
                   const std::string web = backend.plainBase + "web/";
                   return Reply::Json({
                       {"LoungeWebUrlFi", web + "lounges/fi/"},
                       {"LoungeWebUrlEn", web + "lounges/en/"},
                       {"ParkingWebUrlFi", web + "parking/fi/"},
                       {"ParkingWebUrlEn", web + "parking/en/"},
                       {"TokenParameter", "token"},
                   });
               });

    router.Add(Port::Secure, "GET", "news/newsroom", HeaderRule::Standard, BodyRule::Empty, [&backend](Call&) {
        const std::string web = backend.plainBase + "web/";
        return Reply::Json({
            {"NewsroomUrl", web + "newsroom/"},
            {"ArticleIdentifier", "/article/"},
            {"TrafficNewsUrl", web + "traffic/"},
            {"WebViewModeQueryParam", "inapp"},
        });
    });
}

}  // namespace varnholm::sandbox
