#pragma once

// Codecs of optional values, shared objects, lists and maps.

#include "platform/json/JsonScalarCodecs.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace varnholm::json {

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
            if (element.IsNull() && RefusesNull<T>::value) {
                context.Fail("expected a value, found null");
            }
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
            if (key == "$type" || (member.IsNull() && !AcceptsNull<V>::value && !RefusesNull<V>::value)) {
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

}  // namespace varnholm::json
