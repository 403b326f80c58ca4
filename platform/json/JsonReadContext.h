#pragma once

// Where the reader is, and the traits that every codec shares.

#include "platform/json/JsonError.h"
#include "platform/json/JsonField.h"
#include "platform/json/JsonNode.h"
#include "platform/time/DateTime.h"

#include <QDateTime>
#include <QJsonValue>
#include <QString>
#include <QUuid>

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace varnholm::json {

/// Where the reader is, so that an error names the member: "$.flights[3].belt: expected a number".
class ReadContext {
public:
    void Push(std::string_view key) { path_.emplace_back(key); }
    void Push(std::size_t index) { path_.emplace_back(index); }
    void Pop() { path_.pop_back(); }

    [[noreturn]] void Fail(std::string_view what) const { throw JsonError(Path() + ": " + std::string(what)); }

    std::string Path() const {
        std::string text = "$";
        for (const auto& step : path_) {
            if (const auto* key = std::get_if<std::string_view>(&step)) {
                text += '.';
                text += *key;
            } else {
                text += '[' + std::to_string(std::get<std::size_t>(step)) + ']';
            }
        }
        return text;
    }

private:
    std::vector<std::variant<std::string_view, std::size_t>> path_;
};

class ReadVisitor;
class WriteVisitor;

/// A model declares its keys once: `template <class V, class Self> static void Fields(V& v, Self& self)`,
/// calling `v("key", self.member)` for each member (Self is const while writing).
template <class T>
concept Model = std::is_class_v<T> && requires(ReadVisitor& reader, T& value) {
    T::Fields(reader, value);
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumNames<E>::entries;
};

template <class T>
concept NamedType = requires {
    TypeName<T>::value;
}
|| requires {
    T::JsonTypeName;
};

template <class T>
constexpr std::string_view TypeNameOf() {
    if constexpr (requires { TypeName<T>::value; }) {
        return TypeName<T>::value;
    } else {
        return T::JsonTypeName;
    }
}

// --- Absent and default values -------------------------------------------------------------------

template <class T>
bool IsAbsent(const T&) {
    return false;
}
inline bool IsAbsent(const QString& value) {
    return value.isNull();
}
inline bool IsAbsent(const QJsonValue& value) {
    return value.isNull() || value.isUndefined();
}
template <class T>
bool IsAbsent(const std::optional<T>& value) {
    return !value.has_value();
}
template <class T>
bool IsAbsent(const std::shared_ptr<T>& value) {
    return !value;
}

template <class T>
bool IsDefault(const T& value) {
    if (IsAbsent(value)) {
        return true;
    }
    if constexpr (std::is_same_v<T, QDateTime>) {
        return IsMinDateTime(value);
    } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, QString> ||
                         std::is_same_v<T, QUuid>) {
        return value == T{};
    } else {
        return false;
    }
}

/// Types whose codec turns a JSON null into their own null; for any other type a null is skipped.
template <class T>
struct AcceptsNull : std::false_type {};
template <>
struct AcceptsNull<QString> : std::true_type {};
template <>
struct AcceptsNull<QJsonValue> : std::true_type {};
template <class T>
struct AcceptsNull<std::optional<T>> : std::true_type {};
template <class T>
struct AcceptsNull<std::shared_ptr<T>> : std::true_type {};

/// Types for which a JSON null is a read error: plain numbers, truth values, enumerations,
/// date-times and GUIDs have no null of their own, and keeping their default would show a reply
/// that said "unknown" as a real 0, false or 0001-01-01. Texts, lists, maps, objects and
/// optional values take a null.
template <class T>
struct RefusesNull : std::bool_constant<std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, QDateTime> ||
                                        std::is_same_v<T, QUuid>> {};

}  // namespace varnholm::json
