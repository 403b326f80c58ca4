#pragma once

// The codec of models: the visitors that read and write the keys a model declares.

#include "platform/json/JsonContainerCodecs.h"

#include <optional>
#include <string_view>

namespace varnholm::json {

// --- Models --------------------------------------------------------------------------------------

template <class C, class T>
concept ReadingConverter = requires(ConstNode node, T& value, ReadContext& context) {
    C::Read(node, value, context);
};

/// Reads the declared members of one object: absent keys leave the member as it was, and so does
/// a null, unless the member's type refuses one (RefusesNull).
class ReadVisitor {
public:
    ReadVisitor(ConstNode object, ReadContext& context) : object_(object), context_(context) {}

    static constexpr bool IsReading = true;

    template <class T>
    void operator()(std::string_view key, T& member, Field flags = Field::None) {
        if (!HasFlag(flags, Field::WriteOnly)) {
            ReadMember<T>(key, [&](ConstNode node) { Codec<T>::Read(node, member, context_); });
        }
    }

    /// A member with its own converter: `static void Read(ConstNode, T&, ReadContext&)`.
    template <class T, class Converter>
    requires ReadingConverter<Converter, T>
    void operator()(std::string_view key, T& member, Converter, Field flags = Field::None) {
        if (!HasFlag(flags, Field::WriteOnly)) {
            ReadMember<T>(key, [&](ConstNode node) { Converter::Read(node, member, context_); });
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
            ReadMember<T>(key, [&](ConstNode node) {
                T value{};
                Codec<T>::Read(node, value, context_);
                set(std::move(value));
            });
        }
    }

    /// Whether the object has the key in any letter case, null or not.
    bool HasKey(std::string_view key) const { return object_.Find(key).has_value(); }

private:
    template <class T, class Read>
    void ReadMember(std::string_view key, Read&& read) {
        const std::optional<ConstNode> node = object_.Find(key);
        if (!node || (node->IsNull() && !RefusesNull<T>::value)) {
            return;
        }
        context_.Push(key);
        if (node->IsNull()) {
            context_.Fail("expected a value, found null");
        }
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
