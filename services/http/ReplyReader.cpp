/*
 * Builds the JSON readers for replies that hold one boolean or one text; plain-text conversion and
 * the worker flag keep their defaults.
 */
#include "services/http/ReplyReader.h"

#include <nlohmann/json.hpp>

namespace varnholm {

ReplyReader<std::optional<bool>> BoolReply() {
    ReplyReader<std::optional<bool>> reader;
    reader.fromJson = [](const QByteArray& json) -> std::optional<bool> {
        const nlohmann::json value = nlohmann::json::parse(json.constData(), json.constData() + json.size());
        if (value.is_null()) {
            return std::nullopt;
        }
        // Nothing is coerced: true gives a value, while 1 or a quoted "true" makes get throw
        // nlohmann's type_error.
        return value.get<bool>();
    };
    return reader;
}

ReplyReader<std::optional<QString>> StringReply() {
    ReplyReader<std::optional<QString>> reader;
    reader.fromJson = [](const QByteArray& json) -> std::optional<QString> {
        const nlohmann::json value = nlohmann::json::parse(json.constData(), json.constData() + json.size());
        if (value.is_null()) {
            return std::nullopt;
        }
        // nlohmann holds text as UTF-8, which fromStdString decodes.
        return QString::fromStdString(value.get<std::string>());
    };
    return reader;
}

}  // namespace varnholm
