#pragma once

#include "tests/support/AppDriver.h"

#include <optional>
#include <string>
#include <vector>

namespace varnholm::testing {

/// The requests of one method to exactly one path (no query), oldest first.
inline std::vector<sandbox::LoggedRequest> RequestsExactlyTo(const AppDriver& app, const std::string& method,
                                                             const std::string& path) {
    std::vector<sandbox::LoggedRequest> found;
    for (const auto& request : app.Requests()) {
        if (request.method == method && request.path == path) {
            found.push_back(request);
        }
    }
    return found;
}

/// The value of a request's header (names in lower case), or none when it was not sent.
inline std::optional<std::string> HeaderOf(const sandbox::LoggedRequest& request, const std::string& name) {
    const auto found = request.headers.find(name);
    if (found == request.headers.end()) {
        return std::nullopt;
    }
    return found->second;
}

/// The access token a request carried after "bearer ", or empty.
inline std::string BearerTokenOf(const sandbox::LoggedRequest& request) {
    const std::string value = HeaderOf(request, "authorization").value_or("");
    return value.rfind("bearer ", 0) == 0 ? value.substr(7) : std::string();
}

}  // namespace varnholm::testing
