#pragma once

#include <QDateTime>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <optional>
#include <string>

namespace varnholm::sandbox {

/// A date-time as the backend writes it: ISO 8601 in UTC with a "Z", to the second.
inline std::string IsoTime(const QDateTime& time) {
    // Formatted by hand from Qt's calendar fields: boards of many thousand flights call this a lot.
    const QDateTime utc = time.toUTC();
    const QDate date = utc.date();
    const QTime clock = utc.time();
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", date.year(), date.month(), date.day(),
                  clock.hour(), clock.minute(), clock.second());
    return text;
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
