#pragma once

// The light half of the JSON binding: what a model header needs to declare its keys, enumeration
// texts and custom codecs. The codecs themselves live in JsonCodec.h, included by .cpp files only.

#include <array>
#include <cstddef>
#include <string_view>

namespace varnholm::json {

class ConstNode;
class Node;
class ReadContext;

/// How one member travels. Flags combine with `|`.
enum class Field : unsigned {
    None = 0,
    OmitWhenAbsent = 1,   // left out of written JSON when null, even where nulls are written
    OmitWhenDefault = 2,  // left out of written JSON when it holds its type's default (unset date-time, 0, "")
    ReadOnly = 4,         // read from JSON, never written
    WriteOnly = 8,        // written to JSON, never read
};

constexpr Field operator|(Field a, Field b) {
    return Field(unsigned(a) | unsigned(b));
}
constexpr bool HasFlag(Field set, Field flag) {
    return (unsigned(set) & unsigned(flag)) != 0;
}

/// Request bodies write every member, nulls included; save files leave null members out.
struct WriteOptions {
    bool skipNulls = false;
    /// Writes "$type" into every object whose type names itself (`JsonTypeName` or `TypeName<T>`).
    bool typeNames = false;
};

/// The codec of a type: `static void Read(ConstNode, T&, ReadContext&)` and
/// `static void Write(Node, const T&, const WriteOptions&)`. Specialise it for a custom type.
template <class T, class Enable = void>
struct Codec;

/// One value of an enumeration that travels as text: its name in code and its text in JSON.
template <class E>
struct EnumEntry {
    E value;
    std::string_view name;
    std::string_view text;
};

/// Specialise with `static constexpr std::array entries{EnumEntry<E>{...}, ...}` to make an
/// enumeration travel as text; reading then accepts the text, the name (any letter case) and the
/// number. Without a specialisation an enumeration travels as its number.
template <class E>
struct EnumNames;

/// Specialise with `static constexpr std::string_view value` to name a non-model type in "$type".
template <class T>
struct TypeName;

}  // namespace varnholm::json
