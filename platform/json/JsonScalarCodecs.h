/*
 * Turns one JSON value into one C++ value and back, with the codec chosen at compile time from the
 * target type. The readers here check the node's kind before calling a scalar reader, since those
 * expect the matching kind. A mismatch goes to ReadContext::Fail, which throws, so the target
 * keeps its earlier value. Enumerations build on the integer codec of their underlying type, and
 * Codec<QJsonValue> is only declared here, with its bodies in JsonValueCodec.cpp.
 */
#pragma once

// Codecs of truth values, numbers, texts, date-times, GUIDs, any JSON value and enumerations.

#include "platform/json/JsonReadContext.h"

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <utility>

namespace varnholm::json {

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

// bool is an integral type in C++, so it is excluded here and keeps its own codec, which refuses 0
// and 1.
template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) struct Codec<T> {
    static void Read(ConstNode node, T& value, ReadContext& context) {
        switch (node.GetKind()) {
        case ConstNode::Kind::Integer: return Assign(node.AsInt64(), value, context);
        case ConstNode::Kind::Unsigned: {
            const std::uint64_t number = node.AsUInt64();
            // The maximum of T is never negative, so widening it to 64 unsigned bits keeps its
            // value and the comparison is exact: 300 is refused for an 8-bit unsigned T, whose
            // maximum is 255.
            if (number > std::uint64_t(std::numeric_limits<T>::max())) {
                context.Fail("number out of range");
            }
            value = T(number);
            return;
        }
        case ConstNode::Kind::Float: {
            // 12.0 is a whole number; 12.5 is not.
            const double number = node.AsDouble();
            // Up to 2^53, about 9.007e15, a double holds every whole number exactly, so the limit
            // of 9.0e15 keeps the cast to 64 bits exact. NaN fails the first test because it
            // differs from itself.
            if (std::trunc(number) != number || std::abs(number) > 9.0e15) {
                context.Fail("expected a whole number");
            }
            return Assign(std::int64_t(number), value, context);
        }
        // Nulls, truth values and texts end here too, so "12" in quotes is not taken for a number.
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
        // std::in_range compares by value across signedness, so -1 is refused for an unsigned T
        // instead of wrapping round to a huge number.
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
        // JSON has no spelling for NaN or infinity, so they go out as null.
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
        // A JSON null becomes a null QString, which is not the same as an empty one. Write keeps
        // the two apart in the same way, as null and "".
        case ConstNode::Kind::Null: value = QString(); return;
        case ConstNode::Kind::String: value = node.AsString(); return;
        case ConstNode::Kind::Array:
        // Fail does not return, so this case cannot run on into the default below.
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
        // QUuid::fromString returns the null GUID for bad text and also for the all-zero GUID. The
        // count of 32 zero digits tells the second case apart, so a GUID written entirely in zeros
        // is read as a value.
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
            // The integer codec refuses numbers outside the underlying type, so the cast below
            // cannot cut one short. The names table is not consulted, so a number it does not list
            // is accepted.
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
        // Other kinds arrive here, and so do texts when the enumeration has no names table: such a
        // type is read from numbers only.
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
                // Names are tried before digits, so a table entry whose text is itself a number
                // wins over the numeric reading. With several matching entries the first one
                // counts.
                if (Matches(text, entry.text) || Matches(text, entry.name)) {
                    value = entry.value;
                    return true;
                }
            }
        }
        bool isNumber = false;
        const qlonglong number = text.toLongLong(&isNumber);
        // A number too large for the underlying type is refused, not truncated: "300" fails for an
        // 8-bit enumeration. On failure `value` is left untouched.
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
        // A value 7 that is missing from the table becomes "7", which FromText reads back as the
        // same value.
        return QString::number(std::int64_t(std::underlying_type_t<E>(value)));
    }

private:
    static bool Matches(const QString& text, std::string_view candidate) {
        return QString::compare(text, QString::fromUtf8(candidate.data(), qsizetype(candidate.size())),
                                Qt::CaseInsensitive) == 0;
    }
};

}  // namespace varnholm::json
