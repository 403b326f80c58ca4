/*
 * Builds the replies that handlers return and looks up request headers; Call::Reject goes through
 * Reply::Error and Reply::Json after noting the same reason in the call's faults.
 */
#include "tools/sandbox/Call.h"

#include <algorithm>
#include <cctype>

namespace varnholm::sandbox {

std::optional<std::string> Call::Header(const std::string& name) const {
    std::string lower = name;
    // The keys of headers are in lower case, so "Content-Type" is found as "content-type". Taking
    // an unsigned char keeps bytes above 127 within the range std::tolower accepts.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    const auto found = headers.find(lower);
    return found == headers.end() ? std::nullopt : std::optional(found->second);
}

Reply Call::Reject(int status, const std::string& reason) {
    faults.push_back(reason);
    return Reply::Error(status, reason);
}

Reply Reply::Json(const nlohmann::json& value, int status) {
    return Reply{status, value.dump(), "application/json; charset=utf-8", {}};
}

Reply Reply::Empty(int status) {
    return Reply{status, {}, "text/plain", {}};
}

Reply Reply::Error(int status, const std::string& message) {
    return Json(nlohmann::json{{"Message", message}}, status);
}

Reply Reply::Bytes(std::string bytes, std::string contentType) {
    return Reply{200, std::move(bytes), std::move(contentType), {}};
}

}  // namespace varnholm::sandbox
