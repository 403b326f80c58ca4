#pragma once

#include <QDateTime>

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace varnholm::sandbox {

/// What a handler answers.
struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json; charset=utf-8";
    std::vector<std::pair<std::string, std::string>> headers;

    static Reply Json(const nlohmann::json& value, int status = 200);
    /// An empty successful reply for the operations whose callers test the status only.
    static Reply Empty(int status = 200);
    /// An error with a small JSON body: {"Message": message}.
    static Reply Error(int status, const std::string& message);
    static Reply Bytes(std::string bytes, std::string contentType);
};

/// One request as a route handler sees it: decoded path segments, query, headers and body,
/// plus what the router established (the language, the signed-in account).
struct Call {
    std::string method;
    std::string path;  // as sent, without the query
    std::vector<std::string> segments;
    std::map<std::string, std::string> captures;  // named path segments, percent-decoded
    std::multimap<std::string, std::string> query;
    std::multimap<std::string, std::string> headers;  // names in lower case
    std::string body;
    nlohmann::json json;  // the parsed body when the route expects one
    std::string language = "en";
    std::optional<int> userId;  // set by the router for bearer calls with a valid token
    std::string token;
    QDateTime now;
    std::vector<std::string> faults;  // client mistakes a handler found; the router records them

    /// Records a client mistake and gives the error reply for it.
    Reply Reject(int status, const std::string& reason);

    /// The first value of a query parameter, if sent.
    std::optional<std::string> Query(const std::string& name) const;
    /// The first value of a header (name in any case), if sent.
    std::optional<std::string> Header(const std::string& name) const;
    /// True when the language of the call is Finnish.
    bool Finnish() const { return language == "fi"; }
};

inline std::optional<std::string> Call::Query(const std::string& name) const {
    const auto found = query.find(name);
    return found == query.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace varnholm::sandbox
