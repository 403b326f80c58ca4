/*
 * Answers a request by trying the routes in the order they were added. Handle splits the path,
 * Match compares it segment by segment and stores the captures, then the header rule is checked
 * before the body rule, and only then does the handler run. These steps also fill in the call's
 * language, token, user id and parsed JSON where the route's rules ask for them. Refusals made
 * through Reject log a fault as well as answering; a token that fails its check is answered
 * without one.
 */
#include "tools/sandbox/Router.h"

#include "tools/sandbox/RequestLog.h"

#include <QByteArray>

namespace varnholm::sandbox {
namespace {

// Parameters may follow a semicolon, so "application/json; charset=utf-8" passes while
// "application/jsonp" does not. The comparison is case-sensitive.
bool IsJsonContentType(const std::string& value) {
    return value == "application/json" || value.rfind("application/json;", 0) == 0;
}

}  // namespace

// The result is never empty: "" gives one empty segment and "a//b" gives "a", "", "b". A trailing
// slash adds an empty last segment, so "services/" does not match the pattern "services".
std::vector<std::string> SplitPath(const std::string& path) {
    std::vector<std::string> segments;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = path.find('/', start);
        const std::string raw = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        segments.push_back(QByteArray::fromPercentEncoding(QByteArray::fromStdString(raw)).toStdString());
        if (slash == std::string::npos) {
            break;
        }
        start = slash + 1;
    }
    return segments;
}

Router::Router(RequestLog& log, std::mutex& stateMutex, TokenCheck tokenCheck)
    : log_(log), stateMutex_(stateMutex), tokenCheck_(std::move(tokenCheck)) {}

void Router::Add(Port port, std::string method, std::string pattern, HeaderRule headers, BodyRule body, Handler handler,
                 bool locked) {
    // The pattern goes through the same split as request paths, so both sides are compared in
    // decoded form.
    routes_.push_back({port, std::move(method), SplitPath(pattern), headers, body, std::move(handler), locked});
}

bool Router::Match(const Route& route, Call& call) {
    if (route.pattern.size() != call.segments.size()) {
        return false;
    }
    // Captures are collected locally and moved into the call only on a full match, so a route that
    // fails halfway leaves nothing behind.
    std::map<std::string, std::string> captures;
    for (std::size_t i = 0; i < route.pattern.size(); ++i) {
        const std::string& part = route.pattern[i];
        // "{id}" captures under the name "id"; the size test makes a bare "{}" count as literal
        // text.
        if (part.size() > 2 && part.front() == '{' && part.back() == '}') {
            if (call.segments[i].empty()) {
                return false;
            }
            captures[part.substr(1, part.size() - 2)] = call.segments[i];
        } else if (part != call.segments[i]) {
            return false;
        }
    }
    call.captures = std::move(captures);
    return true;
}

Reply Router::Reject(const Call& call, int status, const std::string& reason) {
    log_.AddFault({call.method, call.path, reason});
    return Reply::Error(status, reason);
}

// An empty optional means the request may go on; otherwise it holds the reply to send.
std::optional<Reply> Router::CheckHeaders(const Route& route, Call& call) {
    const auto contentType = call.Header("Content-Type");
    const auto language = call.Header("Accept-Language");
    const auto authorization = call.Header("Authorization");
    switch (route.headers) {
    case HeaderRule::Open: return std::nullopt;
    case HeaderRule::None:
        if (contentType || language || authorization) {
            return Reject(call, 400, "this operation is sent without headers");
        }
        return std::nullopt;
    case HeaderRule::Standard:
    case HeaderRule::Bearer:
    case HeaderRule::BearerOrStandard: break;
    }
    if (!contentType || !IsJsonContentType(*contentType)) {
        return Reject(call, 415, "missing or wrong Content-Type (expected application/json)");
    }
    if (!language || (*language != "en" && *language != "fi")) {
        return Reject(call, 400, "missing or unsupported Accept-Language (expected en or fi)");
    }
    // Set only for the three rules that require the header; Open and None return earlier and leave
    // the call's language as it was.
    call.language = *language;
    if (route.headers == HeaderRule::Standard) {
        if (authorization) {
            return Reject(call, 400, "Authorization sent to an operation that takes none");
        }
        return std::nullopt;
    }
    if (!authorization) {
        if (route.headers == HeaderRule::Bearer) {
            return Reject(call, 401, "missing Authorization");
        }
        return std::nullopt;
    }
    static const std::string scheme = "bearer ";
    // The prefix must match exactly, in lower case with one space, and something must follow it:
    // "bearer " alone is refused by the size test.
    if (authorization->rfind(scheme, 0) != 0 || authorization->size() == scheme.size()) {
        return Reject(call, 401, "Authorization is not \"bearer <token>\"");
    }
    call.token = authorization->substr(scheme.size());
    call.userId = tokenCheck_(call.token, call.now);
    if (!call.userId) {
        // An expired or unknown token is the backend's ordinary answer, not a client mistake.
        return Reply::Error(401, "The access token is invalid or has expired.");
    }
    return std::nullopt;
}

std::optional<Reply> Router::CheckBody(const Route& route, Call& call) {
    switch (route.body) {
    case BodyRule::Any: return std::nullopt;
    case BodyRule::Empty:
        if (!call.body.empty()) {
            return Reject(call, 400, "this operation takes no body");
        }
        return std::nullopt;
    case BodyRule::Json:
        // With exceptions turned off, parse returns a discarded value for bad input, which
        // includes an empty body.
        call.json = nlohmann::json::parse(call.body, nullptr, false);
        if (call.json.is_discarded()) {
            return Reject(call, 400, "the body is not well-formed JSON");
        }
        return std::nullopt;
    }
    return std::nullopt;
}

Reply Router::Handle(Port port, Call& call) {
    call.segments = SplitPath(call.path);
    bool pathKnown = false;
    for (const Route& route : routes_) {
        if (route.port != port || !Match(route, call)) {
            continue;
        }
        // Remembers that the path exists even if the method differs, which later decides between
        // 405 and 404.
        pathKnown = true;
        if (route.method != call.method) {
            continue;
        }
        // Locked routes take the mutex before the header check because that check calls
        // tokenCheck_, and keep it until the reply is returned.
        std::unique_lock lock(stateMutex_, std::defer_lock);
        if (route.locked) {
            lock.lock();
        }
        if (auto refused = CheckHeaders(route, call)) {
            return *refused;
        }
        if (auto refused = CheckBody(route, call)) {
            return *refused;
        }
        Reply reply = route.handler(call);
        for (const std::string& reason : call.faults) {
            log_.AddFault({call.method, call.path, reason});
        }
        return reply;
    }
    if (pathKnown) {
        return Reject(call, 405, "method not allowed on this path");
    }
    return Reject(call, 404, "unknown path");
}

}  // namespace varnholm::sandbox
