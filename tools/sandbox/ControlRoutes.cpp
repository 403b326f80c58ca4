/*
 * Registers the sandbox's control endpoints, each a small lambda that turns a JSON body or a query
 * into a call on the request log, the fault plan or the backend and answers with JSON. The lambdas
 * keep references to those three objects, so the objects must outlive the router that stores the
 * handlers. Input is read and checked before the call that changes anything, so a request answered
 * with 400 leaves the state as it was. What the fail and release routes store or lift lives in the
 * fault plan, not here.
 */
#include "tools/sandbox/Authority.h"
#include "tools/sandbox/Backend.h"
#include "tools/sandbox/FaultPlan.h"
#include "tools/sandbox/Json.h"
#include "tools/sandbox/PushHub.h"
#include "tools/sandbox/RequestLog.h"
#include "tools/sandbox/Router.h"
#include "tools/sandbox/Routes.h"

#include <algorithm>

namespace varnholm::sandbox {
namespace {

// Long polls answer "nothing yet" after this, so that clients notice a stopped sandbox.
constexpr long long kLongestPollMs = 30000;

// A name that occurs more than once in the multimap keeps only its last value, because each
// assignment overwrites the one before.
nlohmann::json Headers(const std::multimap<std::string, std::string>& headers) {
    // Starts as an object so that a request without headers is logged as {} and not as null.
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [name, value] : headers) {
        object[name] = value;
    }
    return object;
}

Reply BadControl(const std::string& message) {
    // A developer's mistake on the control path is not the app's fault: no fault is recorded.
    return Reply::Error(400, message);
}

// An empty body counts as {}, so routes whose fields are all optional can be called without one.
// Text that is not JSON gives nullopt, and so does valid JSON of another kind, such as [1] or "x",
// so callers may look up keys at once.
std::optional<nlohmann::json> ControlBody(const Call& call) {
    if (call.body.empty()) {
        return nlohmann::json::object();
    }
    // The last argument turns parse exceptions off. Bad text then yields a discarded value, which
    // the next test catches.
    nlohmann::json body = nlohmann::json::parse(call.body, nullptr, false);
    if (body.is_discarded() || !body.is_object()) {
        return std::nullopt;
    }
    return body;
}

}  // namespace

// The developer's and tests' handle on the sandbox: logs, injected failures, push, clock.
void AddControlRoutes(Router& router, Backend& backend, RequestLog& log, FaultPlan& plan) {
    // Puts every control route under _sandbox/ on the plain port with open header and body rules.
    // `locked` defaults to true; push/next, which may wait up to 30 seconds, is the one route that
    // passes false.
    const auto add = [&router](const char* method, const char* path, Router::Handler handler, bool locked = true) {
        router.Add(Port::Plain, method, std::string("_sandbox/") + path, HeaderRule::Open, BodyRule::Any,
                   std::move(handler), locked);
    };

    // The empty path makes this the index at _sandbox/ itself. The list is plain text kept by
    // hand, so a new or changed route needs its line edited here too.
    add("GET", "", [](Call&) {
        return Reply::Json(
            {{"log", "GET _sandbox/log"},
             {"faults", "GET _sandbox/faults"},
             {"clearLog", "POST _sandbox/log/clear"},
             {"fail", "POST _sandbox/fail {path, method, status, body, contentType, delayMs, hold, drop, times}"},
             {"clearFailures", "POST _sandbox/fail/clear"},
             {"release", "POST _sandbox/release {path}"},
             {"push", "POST _sandbox/push {topic | deviceToken, title, text, data, badge}"},
             {"pushToken", "POST _sandbox/push/token"},
             {"pushNext", "GET _sandbox/push/next?token=T&waitMs=N"},
             {"pushTopics", "GET _sandbox/push/topics?user=U"},
             {"clock", "GET | POST _sandbox/clock {now | advanceSeconds | follow}"},
             {"flights", "POST _sandbox/flights {count}"},
             {"parkingMaintenance", "POST _sandbox/parking/maintenance {on}"},
             {"tokens", "POST _sandbox/tokens {lifetimeSeconds}"},
             {"expireTokens", "POST _sandbox/tokens/expire"},
             {"revoke", "POST _sandbox/certificate/revoke"}});
    });
    add("GET", "log", [&log](Call&) {
        // An array from the start, so that an empty log is answered with [] and not with null.
        nlohmann::json list = nlohmann::json::array();
        for (const LoggedRequest& request : log.Requests()) {
            list.push_back({{"method", request.method},
                            {"target", request.target},
                            {"status", request.status},
                            {"secure", request.secure},
                            {"at", IsoTime(request.at)},
                            {"headers", Headers(request.headers)},
                            {"body", request.body}});
        }
        return Reply::Json(list);
    });
    // These are the faults that the log has recorded, not the injections set through the fail
    // route.
    add("GET", "faults", [&log](Call&) {
        nlohmann::json list = nlohmann::json::array();
        for (const Fault& fault : log.Faults()) {
            list.push_back({{"method", fault.method}, {"target", fault.target}, {"reason", fault.reason}});
        }
        return Reply::Json(list);
    });
    add("POST", "log/clear", [&log](Call&) {
        log.Clear();
        return Reply::Json(nlohmann::json::object());
    });

    // Only "path" is required; any other missing key takes a default that leaves that aspect
    // alone. For example {"path": "/a/b", "status": 503, "times": 2} is stored as path a/b,
    // answers the next two matching requests with 503 and is then removed by FaultPlan::Take.
    add("POST", "fail", [&plan](Call& call) {
        const auto body = ControlBody(call);
        if (!body || !TextOf(*body, "path")) {
            return BadControl("expected {\"path\": ..., \"status\"|\"delayMs\"|\"hold\"|\"drop\": ...}");
        }
        Injection injection;
        injection.method = TextOf(*body, "method").value_or("");
        injection.path = *TextOf(*body, "path");
        injection.status = static_cast<int>(IntOf(*body, "status").value_or(0));
        injection.body = TextOf(*body, "body").value_or("");
        // Falls back to the value the struct already holds, so the default type is written in one
        // place only.
        injection.contentType = TextOf(*body, "contentType").value_or(injection.contentType);
        injection.delay = std::chrono::milliseconds(IntOf(*body, "delayMs").value_or(0));
        injection.hold = body->value("hold", false);
        injection.drop = body->value("drop", false);
        injection.times = static_cast<int>(IntOf(*body, "times").value_or(-1));
        // The `damage` hook is a C++ function and has no JSON form, so it stays unset for
        // injections made here.
        plan.Add(std::move(injection));
        return Reply::Json(nlohmann::json::object());
    });
    add("POST", "fail/clear", [&plan](Call&) {
        plan.Clear();
        return Reply::Json(nlohmann::json::object());
    });
    // Unlike the other routes with a body, this one never answers 400: a missing path, or a body
    // that cannot be read, releases every held request.
    add("POST", "release", [&plan](Call& call) {
        const auto body = ControlBody(call);
        plan.Release(body ? TextOf(*body, "path").value_or("*") : "*");
        return Reply::Json(nlohmann::json::object());
    });

    // Neither topic nor deviceToken is checked here. A missing one goes to Send as empty text, and
    // the answer reports what Send returned.
    add("POST", "push", [&backend](Call& call) {
        const auto body = ControlBody(call);
        if (!body) {
            return BadControl("expected a JSON object");
        }
        PushMessage message;
        message.topic = TextOf(*body, "topic").value_or("");
        message.deviceToken = TextOf(*body, "deviceToken").value_or("");
        message.title = TextOf(*body, "title").value_or("Varnholm Airport");
        message.text = TextOf(*body, "text").value_or("");
        message.badge = static_cast<int>(IntOf(*body, "badge").value_or(0));
        if (const auto data = body->find("data"); data != body->end() && data->is_object()) {
            for (const auto& [key, value] : data->items()) {
                // The data values are kept as text. A string is taken as it is, because dump()
                // would add quotes; anything else becomes its JSON text, so 5 gives "5" and true
                // gives "true".
                message.data[key] = value.is_string() ? value.get<std::string>() : value.dump();
            }
        }
        return Reply::Json({{"delivered", backend.push.Send(message)}});
    });
    add("POST", "push/token", [&backend](Call&) { return Reply::Json({{"token", backend.push.NewDeviceToken()}}); });
    add(
        "GET", "push/next",
        [&backend](Call& call) {
            const auto token = call.Query("token");
            if (!token || token->empty()) {
                return BadControl("push/next needs ?token=");
            }
            long long wait = kLongestPollMs;
            if (const auto asked = call.Query("waitMs")) {
                // Keeps the wait between 0 and 30000 ms: 45000 becomes 30000 and -5 becomes 0.
                // Text that is not a number is read as 0 by atoll. Without waitMs the full 30
                // seconds apply.
                wait = std::clamp(std::atoll(asked->c_str()), 0LL, kLongestPollMs);
            }
            auto next = backend.push.Next(*token, std::chrono::milliseconds(wait));
            return next ? Reply::Json(*next) : Reply::Empty(204);
        },
        false);
    add("GET", "push/topics",
        [&backend](Call& call) { return Reply::Json(backend.push.TopicsOfUser(call.Query("user").value_or(""))); });

    add("GET", "clock", [&backend](Call&) {
        return Reply::Json({{"now", IsoTime(backend.clock.Now())}, {"frozen", backend.clock.IsFrozen()}});
    });
    // One change per call, tried in the order follow, now, advanceSeconds; if several are given
    // the first wins and the rest are ignored. A body with none of them changes nothing and simply
    // reports the clock, as GET does.
    add("POST", "clock", [&backend](Call& call) {
        const auto body = ControlBody(call);
        if (!body) {
            return BadControl("expected {\"now\": ISO} or {\"advanceSeconds\": n} or {\"follow\": true}");
        }
        if (body->value("follow", false)) {
            backend.clock.FollowSystem();
        } else if (const auto now = TextOf(*body, "now")) {
            // Accepts times with or without milliseconds. Qt reads text that has no Z or offset as
            // local time, so clients should send one of them.
            const QDateTime parsed = QDateTime::fromString(QString::fromStdString(*now), Qt::ISODateWithMs);
            if (!parsed.isValid()) {
                return BadControl("\"now\" is not an ISO 8601 date-time");
            }
            backend.clock.Set(parsed);
        } else if (const auto step = IntOf(*body, "advanceSeconds")) {
            backend.clock.Advance(std::chrono::seconds(*step));
        }
        return Reply::Json({{"now", IsoTime(backend.clock.Now())}, {"frozen", backend.clock.IsFrozen()}});
    });

    add("POST", "flights", [&backend](Call& call) {
        const auto body = ControlBody(call);
        const auto count = body ? IntOf(*body, "count") : std::nullopt;
        // The range is checked before the cast below, so the number always fits an int.
        if (!count || *count < 0 || *count > 1000000) {
            return BadControl("expected {\"count\": n} with 0 <= n <= 1000000 (0: the usual traffic)");
        }
        backend.flights.SetCount(static_cast<int>(*count));
        // Reports Count() and not the number asked for, since Count() replaces 0 with the usual
        // 156.
        return Reply::Json({{"count", backend.flights.Count()}});
    });
    add("POST", "parking/maintenance", [&backend](Call& call) {
        const auto body = ControlBody(call);
        // The order matters: operator[] on a const object must not be used with a missing key, so
        // contains() has to come first. Only a real boolean passes; 1 or "true" is refused.
        if (!body || !body->contains("on") || !(*body)["on"].is_boolean()) {
            return BadControl("expected {\"on\": true | false}");
        }
        backend.parkingMaintenance = (*body)["on"].get<bool>();
        return Reply::Json({{"on", backend.parkingMaintenance}});
    });
    add("POST", "tokens", [&backend](Call& call) {
        const auto body = ControlBody(call);
        const auto lifetime = body ? IntOf(*body, "lifetimeSeconds") : std::nullopt;
        // A lifetime of zero or less is refused; tokens/expire is the route for ending tokens at
        // once.
        if (!lifetime || *lifetime <= 0) {
            return BadControl("expected {\"lifetimeSeconds\": n}");
        }
        backend.accounts.SetAccessLifetime(std::chrono::seconds(*lifetime));
        return Reply::Json(nlohmann::json::object());
    });
    // Hands on call.now, the time carried by the request, instead of reading a clock here. The
    // certificate route below does the same.
    add("POST", "tokens/expire", [&backend](Call& call) {
        backend.accounts.ExpireAccessTokens(call.now);
        return Reply::Json(nlohmann::json::object());
    });
    add("POST", "certificate/revoke", [&backend](Call& call) {
        backend.authority.RevokeServerCertificate(call.now);
        return Reply::Json(nlohmann::json::object());
    });
}

}  // namespace varnholm::sandbox
