#pragma once

// The codecs of the JSON binding. Include this from .cpp files that read or write JSON; model
// headers need only JsonField.h. The parser itself stays behind JsonNode.h.

#include "platform/json/JsonError.h"
#include "platform/json/JsonField.h"
#include "platform/json/JsonNode.h"
#include "platform/time/DateTime.h"

#include <QDateTime>
#include <QJsonValue>
#include <QString>
#include <QUuid>

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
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

// --- Scalars -------------------------------------------------------------------------------------

template <>
struct Codec<bool> {
    static void Read(ConstNode node, bool& value, ReadContext& context) {
        if (node.GetKind() != ConstNode::Kind::Bool) {
            context.Fail("expected true or false");
        }
        value = node.AsBool();
    }
    static void Write(Node node, bool value, const WriteOptions&) { node.SetBool(value); }
};

template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) struct Codec<T> {
    static void Read(ConstNode node, T& value, ReadContext& context) {
        switch (node.GetKind()) {
        case ConstNode::Kind::Integer: return Assign(node.AsInt64(), value, context);
        case ConstNode::Kind::Unsigned: {
            const std::uint64_t number = node.AsUInt64();
            if (number > std::uint64_t(std::numeric_limits<T>::max())) {
                context.Fail("number out of range");
            }
            value = T(number);
            return;
        }
        case ConstNode::Kind::Float: {
            // 12.0 is a whole number; 12.5 is not.
            const double number = node.AsDouble();
            if (std::trunc(number) != number || std::abs(number) > 9.0e15) {
                context.Fail("expected a whole number");
            }
            return Assign(std::int64_t(number), value, context);
        }
        default: context.Fail("expected a number");
        }
    }
    static void Write(Node node, T value, const WriteOptions&) {
        if constexpr (std::is_signed_v<T>) {
            node.SetInt64(value);
        } else {
            node.SetUInt64(value);
        }
    }

private:
    static void Assign(std::int64_t number, T& value, ReadContext& context) {
        if (!std::in_range<T>(number)) {
            context.Fail("number out of range");
        }
        value = T(number);
    }
};

template <std::floating_point T>
struct Codec<T> {
    static void Read(ConstNode node, T& value, ReadContext& context) {
        if (!node.IsNumber()) {
            context.Fail("expected a number");
        }
        value = T(node.AsDouble());
    }
    static void Write(Node node, T value, const WriteOptions&) {
        if (std::isfinite(value)) {
            node.SetDouble(double(value));
        } else {
            node.SetNull();
        }
    }
};

template <>
struct Codec<QString> {
    static void Read(ConstNode node, QString& value, ReadContext& context) {
        switch (node.GetKind()) {
        case ConstNode::Kind::Null: value = QString(); return;
        case ConstNode::Kind::String: value = node.AsString(); return;
        case ConstNode::Kind::Array:
        case ConstNode::Kind::Object: context.Fail("expected a text");
        default: value = node.AsScalarText(); return;  // numbers and truth values as their text
        }
    }
    static void Write(Node node, const QString& value, const WriteOptions&) {
        if (value.isNull()) {
            node.SetNull();
        } else {
            node.SetString(value);
        }
    }
};

template <>
struct Codec<QDateTime> {
    static void Read(ConstNode node, QDateTime& value, ReadContext& context) {
        if (!node.IsString()) {
            context.Fail("expected an ISO 8601 date-time text");
        }
        const std::optional<QDateTime> parsed = ParseIso(node.AsString());
        if (!parsed) {
            context.Fail("not an ISO 8601 date-time");
        }
        value = *parsed;
    }
    static void Write(Node node, const QDateTime& value, const WriteOptions&) { node.SetString(ToIsoUtc(value)); }
};

template <>
struct Codec<QUuid> {
    static void Read(ConstNode node, QUuid& value, ReadContext& context) {
        if (!node.IsString()) {
            context.Fail("expected a GUID text");
        }
        const QString text = node.AsString().trimmed();
        const QUuid parsed = QUuid::fromString(text);
        if (parsed.isNull() && text.count(QLatin1Char('0')) != 32) {
            context.Fail("not a GUID");
        }
        value = parsed;
    }
    static void Write(Node node, const QUuid& value, const WriteOptions&) {
        node.SetString(value.toString(QUuid::WithoutBraces));
    }
};

template <>
struct Codec<QJsonValue> {
    static void Read(ConstNode node, QJsonValue& value, ReadContext& context);
    static void Write(Node node, const QJsonValue& value, const WriteOptions& options);
};

// --- Enumerations --------------------------------------------------------------------------------

template <class E>
requires std::is_enum_v<E>
struct Codec<E> {
    static void Read(ConstNode node, E& value, ReadContext& context) {
        using Underlying = std::underlying_type_t<E>;
        if (node.IsNumber()) {
            Underlying number{};
            Codec<Underlying>::Read(node, number, context);
            value = E(number);
            return;
        }
        if constexpr (NamedEnum<E>) {
            if (node.IsString()) {
                const QString text = node.AsString();
                if (!FromText(text, value)) {
                    context.Fail("unknown value \"" + text.toStdString() + "\"");
                }
                return;
            }
        }
        context.Fail("expected an enumeration value");
    }
    static void Write(Node node, E value, const WriteOptions&) {
        if constexpr (NamedEnum<E>) {
            node.SetString(ToText(value));
        } else {
            node.SetInt64(std::int64_t(std::underlying_type_t<E>(value)));
        }
    }

    /// The value of a text, a name in any letter case or a number written as text.
    static bool FromText(const QString& raw, E& value) {
        using Underlying = std::underlying_type_t<E>;
        const QString text = raw.trimmed();
        if constexpr (NamedEnum<E>) {
            for (const auto& entry : EnumNames<E>::entries) {
                if (Matches(text, entry.text) || Matches(text, entry.name)) {
                    value = entry.value;
                    return true;
                }
            }
        }
        bool isNumber = false;
        const qlonglong number = text.toLongLong(&isNumber);
        if (isNumber && std::in_range<Underlying>(number)) {
            value = E(number);
            return true;
        }
        return false;
    }

    /// The text of a named value; its number for values outside the table and for numeric enumerations.
    static QString ToText(E value) {
        if constexpr (NamedEnum<E>) {
            for (const auto& entry : EnumNames<E>::entries) {
                if (entry.value == value) {
                    return QString::fromUtf8(entry.text.data(), qsizetype(entry.text.size()));
                }
            }
        }
        return QString::number(std::int64_t(std::underlying_type_t<E>(value)));
    }

private:
    static bool Matches(const QString& text, std::string_view candidate) {
        return QString::compare(text, QString::fromUtf8(candidate.data(), qsizetype(candidate.size())),
                                Qt::CaseInsensitive) == 0;
    }
};

// --- Wrappers and containers ---------------------------------------------------------------------

template <class T>
struct Codec<std::optional<T>> {
    static void Read(ConstNode node, std::optional<T>& value, ReadContext& context) {
        if (node.IsNull()) {
            value.reset();
            return;
        }
        T inner{};
        Codec<T>::Read(node, inner, context);
        value = std::move(inner);
    }
    static void Write(Node node, const std::optional<T>& value, const WriteOptions& options) {
        if (value) {
            Codec<T>::Write(node, *value, options);
        } else {
            node.SetNull();
        }
    }
};

template <class T>
struct Codec<std::shared_ptr<T>> {
    static void Read(ConstNode node, std::shared_ptr<T>& value, ReadContext& context) {
        if (node.IsNull()) {
            value.reset();
            return;
        }
        auto inner = std::make_shared<std::remove_const_t<T>>();
        Codec<std::remove_const_t<T>>::Read(node, *inner, context);
        value = std::move(inner);
    }
    static void Write(Node node, const std::shared_ptr<T>& value, const WriteOptions& options) {
        if (value) {
            Codec<std::remove_const_t<T>>::Write(node, *value, options);
        } else {
            node.SetNull();
        }
    }
};

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(ConstNode node, std::vector<T>& value, ReadContext& context) {
        if (!node.IsArray()) {
            context.Fail("expected an array");
        }
        value.clear();
        value.reserve(node.Size());
        for (std::size_t i = 0; i < node.Size(); ++i) {
            const ConstNode element = node.At(i);
            context.Push(i);
            T item{};
            if (!element.IsNull() || AcceptsNull<T>::value) {
                Codec<T>::Read(element, item, context);
            }
            context.Pop();
            // A null object in a list is dropped, so that no consumer meets an empty pointer.
            if constexpr (IsSharedPtr<T>::value) {
                if (!item) {
                    continue;
                }
            }
            value.push_back(std::move(item));
        }
    }
    static void Write(Node node, const std::vector<T>& value, const WriteOptions& options) {
        node.MakeArray();
        for (const T& item : value) {
            Codec<T>::Write(node.Append(), item, options);
        }
    }
};

/// Map keys travel as object keys: texts as they are, numbers and enumerations as their text.
template <class K>
struct KeyCodec {
    static bool Read(std::string_view key, K& value) {
        const QString text = QString::fromUtf8(key.data(), qsizetype(key.size()));
        if constexpr (std::is_same_v<K, QString>) {
            value = text;
            return true;
        } else if constexpr (std::is_enum_v<K>) {
            return Codec<K>::FromText(text, value);
        } else {
            static_assert(std::is_integral_v<K>, "map keys are texts, numbers or enumerations");
            bool ok = false;
            const qlonglong number = text.toLongLong(&ok);
            if (!ok || !std::in_range<K>(number)) {
                return false;
            }
            value = K(number);
            return true;
        }
    }
    static std::string Write(const K& value) {
        if constexpr (std::is_same_v<K, QString>) {
            return value.toStdString();
        } else if constexpr (std::is_enum_v<K>) {
            return Codec<K>::ToText(value).toStdString();
        } else {
            return std::to_string(value);
        }
    }
};

template <class K, class V>
struct Codec<std::map<K, V>> {
    static void Read(ConstNode node, std::map<K, V>& value, ReadContext& context) {
        if (!node.IsObject()) {
            context.Fail("expected an object");
        }
        value.clear();
        node.ForEachMember([&](std::string_view key, ConstNode member) {
            if (key == "$type" || (member.IsNull() && !AcceptsNull<V>::value)) {
                return;
            }
            // A key the model has no value for (a wash type added later) is passed over.
            K mapKey{};
            if (!KeyCodec<K>::Read(key, mapKey)) {
                return;
            }
            context.Push(key);
            V item{};
            Codec<V>::Read(member, item, context);
            value.insert_or_assign(std::move(mapKey), std::move(item));
            context.Pop();
        });
    }
    static void Write(Node node, const std::map<K, V>& value, const WriteOptions& options) {
        node.MakeObject();
        if constexpr (NamedType<std::map<K, V>>) {
            if (options.typeNames) {
                node.Member("$type").SetString(QString::fromUtf8(TypeNameOf<std::map<K, V>>().data()));
            }
        }
        for (const auto& [key, item] : value) {
            if (options.skipNulls && IsAbsent(item)) {
                continue;
            }
            Codec<V>::Write(node.Member(KeyCodec<K>::Write(key)), item, options);
        }
    }
};

// --- Models --------------------------------------------------------------------------------------

template <class C, class T>
concept ReadingConverter = requires(ConstNode node, T& value, ReadContext& context) {
    C::Read(node, value, context);
};

/// Reads the declared members of one object: absent keys and nulls leave the member as it was.
class ReadVisitor {
public:
    ReadVisitor(ConstNode object, ReadContext& context) : object_(object), context_(context) {}

    static constexpr bool IsReading = true;

    template <class T>
    void operator()(std::string_view key, T& member, Field flags = Field::None) {
        if (!HasFlag(flags, Field::WriteOnly)) {
            ReadMember(key, [&](ConstNode node) { Codec<T>::Read(node, member, context_); });
        }
    }

    /// A member with its own converter: `static void Read(ConstNode, T&, ReadContext&)`.
    template <class T, class Converter>
    requires ReadingConverter<Converter, T>
    void operator()(std::string_view key, T& member, Converter, Field flags = Field::None) {
        if (!HasFlag(flags, Field::WriteOnly)) {
            ReadMember(key, [&](ConstNode node) { Converter::Read(node, member, context_); });
        }
    }

    /// A computed member: written only.
    template <class Getter>
    void Computed(std::string_view, Getter&&, Field = Field::None) {}

    /// A member behind a getter and a setter; the setter must take `auto` so that writing never compiles it.
    template <class Getter, class Setter>
    void Property(std::string_view key, Getter&& get, Setter&& set, Field flags = Field::None) {
        using T = std::remove_cvref_t<decltype(get())>;
        if (!HasFlag(flags, Field::WriteOnly)) {
            ReadMember(key, [&](ConstNode node) {
                T value{};
                Codec<T>::Read(node, value, context_);
                set(std::move(value));
            });
        }
    }

    /// Whether the object has the key in any letter case, null or not.
    bool HasKey(std::string_view key) const { return object_.Find(key).has_value(); }

private:
    template <class Read>
    void ReadMember(std::string_view key, Read&& read) {
        const std::optional<ConstNode> node = object_.Find(key);
        if (!node || node->IsNull()) {
            return;
        }
        context_.Push(key);
        read(*node);
        context_.Pop();
    }

    ConstNode object_;
    ReadContext& context_;
};

/// Writes the declared members of one object under the options' null rule.
class WriteVisitor {
public:
    WriteVisitor(Node object, const WriteOptions& options) : object_(object), options_(options) {}

    static constexpr bool IsReading = false;

    template <class T>
    void operator()(std::string_view key, const T& member, Field flags = Field::None) {
        if (Writes(member, flags)) {
            Codec<T>::Write(object_.Member(key), member, options_);
        }
    }

    /// Uses the converter's Write when it declares `static constexpr bool CanWrite = true`.
    template <class T, class Converter>
    requires ReadingConverter<Converter, T>
    void operator()(std::string_view key, const T& member, Converter, Field flags = Field::None) {
        if (!Writes(member, flags)) {
            return;
        }
        if constexpr (requires { requires Converter::CanWrite; }) {
            Converter::Write(object_.Member(key), member, options_);
        } else {
            Codec<T>::Write(object_.Member(key), member, options_);
        }
    }

    template <class Getter>
    void Computed(std::string_view key, Getter&& get, Field flags = Field::None) {
        (*this)(key, get(), flags);
    }

    template <class Getter, class Setter>
    void Property(std::string_view key, Getter&& get, Setter&&, Field flags = Field::None) {
        (*this)(key, get(), flags);
    }

    bool HasKey(std::string_view) const { return false; }

private:
    template <class T>
    bool Writes(const T& member, Field flags) const {
        if (HasFlag(flags, Field::ReadOnly)) {
            return false;
        }
        if (IsAbsent(member) && (options_.skipNulls || HasFlag(flags, Field::OmitWhenAbsent))) {
            return false;
        }
        return !(HasFlag(flags, Field::OmitWhenDefault) && IsDefault(member));
    }

    Node object_;
    const WriteOptions& options_;
};

template <Model T>
struct Codec<T> {
    static void Read(ConstNode node, T& value, ReadContext& context) {
        if (!node.IsObject()) {
            context.Fail("expected an object");
        }
        ReadVisitor visitor(node, context);
        T::Fields(visitor, value);
    }
    static void Write(Node node, const T& value, const WriteOptions& options) {
        node.MakeObject();
        if constexpr (NamedType<T>) {
            if (options.typeNames) {
                const std::string_view name = TypeNameOf<T>();
                node.Member("$type").SetString(QString::fromUtf8(name.data(), qsizetype(name.size())));
            }
        }
        WriteVisitor visitor(node, options);
        T::Fields(visitor, value);
    }
};

}  // namespace varnholm::json
