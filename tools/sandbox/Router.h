#pragma once

#include "tools/sandbox/Call.h"

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace varnholm::sandbox {

class RequestLog;

/// Which headers a backend operation must carry.
enum class HeaderRule {
    Standard,          // Content-Type and Accept-Language
    Bearer,            // Standard plus "Authorization: bearer <valid token>"
    BearerOrStandard,  // Standard, with a token that must be valid when sent
    None,              // no Content-Type, Accept-Language or Authorization at all
    Open,              // pages, pictures, the revocation list and control paths: anything goes
};

/// What the body of a request must be.
enum class BodyRule {
    Empty,  // nothing (GET and DELETE always; POST operations without a body)
    Json,   // well-formed JSON, parsed into Call::json
    Any,    // not looked at by the router
};

/// Which listening port a route belongs to.
enum class Port { Secure, Plain };

/// Matches requests to routes by method and path template ("order/GetOrder/{id}"), enforces the
/// header and body rules, and records every breach as a fault before answering an error.
class Router {
public:
    using Handler = std::function<Reply(Call&)>;
    using TokenCheck = std::function<std::optional<int>(const std::string& token, const QDateTime& now)>;

    Router(RequestLog& log, std::mutex& stateMutex, TokenCheck tokenCheck);

    /// Adds a route; the first route that matches wins, so add literal paths before templates.
    /// A route that is not `locked` runs without the state mutex (for long polls that wait).
    void Add(Port port, std::string method, std::string pattern, HeaderRule headers, BodyRule body, Handler handler,
             bool locked = true);

    /// Answers one request; `path` has no leading "/" and no query.
    Reply Handle(Port port, Call& call);

private:
    struct Route {
        Port port;
        std::string method;
        std::vector<std::string> pattern;
        HeaderRule headers;
        BodyRule body;
        Handler handler;
        bool locked;
    };

    static bool Match(const Route& route, Call& call);
    std::optional<Reply> CheckHeaders(const Route& route, Call& call);
    std::optional<Reply> CheckBody(const Route& route, Call& call);
    Reply Reject(const Call& call, int status, const std::string& reason);

    RequestLog& log_;
    std::mutex& stateMutex_;
    TokenCheck tokenCheck_;
    std::vector<Route> routes_;
};

/// Splits a path at "/" and percent-decodes each segment on its own, so "%2F" stays inside one.
std::vector<std::string> SplitPath(const std::string& path);

}  // namespace varnholm::sandbox
