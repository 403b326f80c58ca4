#pragma once

#include <QDateTime>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace varnholm::sandbox {

/// A date-time as the backend writes it: ISO 8601 in UTC with a "Z".
inline std::string IsoTime(const QDateTime& time) {
    return time.toUTC().toString(Qt::ISODate).toStdString();
}

/// The English or Finnish text, by the language of the call.
inline std::string Pick(bool finnish, const char* english, const char* suomi) {
    return finnish ? suomi : english;
}

/// A text member of a request body, or nothing when absent, null or not text.
inline std::optional<std::string> TextOf(const nlohmann::json& body, const char* key) {
    const auto found = body.find(key);
    if (found == body.end() || !found->is_string()) {
        return std::nullopt;
    }
    return found->get<std::string>();
}

/// An integer member of a request body, or nothing.
inline std::optional<long long> IntOf(const nlohmann::json& body, const char* key) {
    const auto found = body.find(key);
    if (found == body.end() || !found->is_number_integer()) {
        return std::nullopt;
    }
    return found->get<long long>();
}

}  // namespace varnholm::sandbox
