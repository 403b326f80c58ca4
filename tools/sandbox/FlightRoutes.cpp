/*
 * Serves the departures and arrivals boards and lets flights be followed, either by a signed-in
 * account or by an anonymous device. The follow handlers find the caller's set of tags in
 * backend.accounts and pass it to shared helpers, so both kinds of caller get the same answers.
 * Reading filters the set through the boards at call.now, while following and unfollowing edit the
 * set in place. The handlers hold the backend by reference, so it has to outlive the router.
 */
#include "tools/sandbox/Backend.h"
#include "tools/sandbox/BodySchema.h"
#include "tools/sandbox/Json.h"
#include "tools/sandbox/Router.h"
#include "tools/sandbox/Routes.h"

#include <QUuid>

namespace varnholm::sandbox {
namespace {

// Nothing here removes a tag once its flight has left the boards; the lookup just leaves it out of
// the reply.
nlohmann::json FollowedList(const Backend& backend, const std::set<std::string>& tags, const Call& call) {
    return backend.flights.Followed(tags, call.now, call.Finnish());
}

// QUuid also parses the 38-character form in braces, so the length check is what limits the text
// to the 36 characters with hyphens. The nil GUID parses but counts as null and is refused too.
bool IsDeviceId(const std::string& text) {
    return text.size() == 36 && !QUuid::fromString(QString::fromStdString(text)).isNull();
}

// Follows or unfollows for one list; the tag must name a flight on the boards.
Reply Change(Backend& backend, std::set<std::string>& tags, Call& call, bool follow, const std::string& tag) {
    if (tag.empty()) {
        return call.Reject(400, "the flight tag is missing");
    }
    if (follow) {
        // Only presence matters here, so the language flag is a fixed false. Without this check a
        // tag could be stored that the list cannot show.
        if (!backend.flights.Followed(tag, call.now, false)) {
            return Reply::Error(404, "No flight has the tag " + tag);
        }
        tags.insert(tag);
    } else {
        // The boards are not asked on this side, so a flight that has dropped off the three days
        // can still be unfollowed. Erasing a tag that is not in the set does nothing and gets the
        // same empty reply, so a DELETE can be repeated.
        tags.erase(tag);
    }
    return Reply::Empty();
}

std::optional<Reply> CheckMyFlight(Call& call) {
    const auto problems = CheckBody(call.json, schemas::MyFlight);
    if (!problems.empty()) {
        return call.Reject(400, "MyFlight: " + problems.front());
    }
    return std::nullopt;
}

}  // namespace

// The flight boards and the followed flights, by account and by device.
void AddFlightRoutes(Router& router, Backend& backend) {
    router.Add(Port::Secure, "GET", "airports/qev/departures/utc", HeaderRule::Standard, BodyRule::Empty,
               [&backend](Call& call) { return Reply::Json(backend.flights.Departures(call.now, call.Finnish())); });
    router.Add(Port::Secure, "GET", "airports/qev/arrivals/utc", HeaderRule::Standard, BodyRule::Empty,
               [&backend](Call& call) { return Reply::Json(backend.flights.Arrivals(call.now, call.Finnish())); });

    // The account handlers dereference userId and the found account directly, so they depend on
    // HeaderRule::Bearer to let only a known account through.
    router.Add(Port::Secure, "GET", "myflights", HeaderRule::Bearer, BodyRule::Empty, [&backend](Call& call) {
        return Reply::Json(FollowedList(backend, backend.accounts.Find(*call.userId)->followedFlights, call));
    });
    router.Add(Port::Secure, "POST", "myflights", HeaderRule::Bearer, BodyRule::Json, [&backend](Call& call) {
        if (auto refused = CheckMyFlight(call)) {
            return *refused;
        }
        auto& tags = backend.accounts.Find(*call.userId)->followedFlights;
        return Change(backend, tags, call, true, TextOf(call.json, "flightTag").value_or(""));
    });
    router.Add(Port::Secure, "DELETE", "myflights", HeaderRule::Bearer, BodyRule::Empty, [&backend](Call& call) {
        auto& tags = backend.accounts.Find(*call.userId)->followedFlights;
        return Change(backend, tags, call, false, call.Query("flightTag").value_or(""));
    });

    // Captured by value in the handlers below, since this local is gone by the time a request
    // arrives.
    const auto device = [](Call& call) -> std::optional<std::string> {
        const std::string id = call.captures["device"];
        return IsDeviceId(id) ? std::optional(id) : std::nullopt;
    };
    router.Add(Port::Secure, "GET", "myflightsAnonymous/{device}", HeaderRule::Standard, BodyRule::Empty,
               [&backend, device](Call& call) {
                   const auto id = device(call);
                   if (!id) {
                       return call.Reject(400, "the device identifier is not a hyphenated GUID");
                   }
                   return Reply::Json(FollowedList(backend, backend.accounts.DeviceFlights(*id), call));
               });
    router.Add(Port::Secure, "POST", "myflightsAnonymous/{device}", HeaderRule::Standard, BodyRule::Json,
               [&backend, device](Call& call) {
                   const auto id = device(call);
                   if (!id) {
                       return call.Reject(400, "the device identifier is not a hyphenated GUID");
                   }
                   if (auto refused = CheckMyFlight(call)) {
                       return *refused;
                   }
                   return Change(backend, backend.accounts.DeviceFlights(*id), call, true,
                                 TextOf(call.json, "flightTag").value_or(""));
               });
    router.Add(Port::Secure, "DELETE", "myflightsAnonymous/{device}", HeaderRule::Standard, BodyRule::Empty,
               [&backend, device](Call& call) {
                   const auto id = device(call);
                   if (!id) {
                       return call.Reject(400, "the device identifier is not a hyphenated GUID");
                   }
                   return Change(backend, backend.accounts.DeviceFlights(*id), call, false,
                                 call.Query("flightTag").value_or(""));
               });
}

}  // namespace varnholm::sandbox
