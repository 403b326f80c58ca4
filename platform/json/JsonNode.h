#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace varnholm::json {

/// A read-only view of one value of a parsed document. It stays valid as long as its document.
class ConstNode {
public:
    enum class Kind { Null, Bool, Integer, Unsigned, Float, String, Array, Object };

    Kind GetKind() const;
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsNumber() const;
    bool IsObject() const { return GetKind() == Kind::Object; }
    bool IsArray() const { return GetKind() == Kind::Array; }
    bool IsString() const { return GetKind() == Kind::String; }

    // The scalar readers expect the matching kind; the codecs check it first.
    bool AsBool() const;
    std::int64_t AsInt64() const;
    std::uint64_t AsUInt64() const;
    double AsDouble() const;
    QString AsString() const;
    /// The number or truth value written as JSON would write it, for members that hold text.
    QString AsScalarText() const;

    /// Elements of an array, members of an object; 0 for anything else.
    std::size_t Size() const;
    ConstNode At(std::size_t index) const;

    /// The member with exactly this key, else the first whose key differs only in letter case.
    std::optional<ConstNode> Find(std::string_view key) const;
    /// Calls `visit` for every member of an object, in the document's order.
    void ForEachMember(const std::function<void(std::string_view key, ConstNode value)>& visit) const;

private:
    friend class Document;
    explicit ConstNode(const void* value) : value_(value) {}
    const void* value_;
};

/// A writable place in a document under construction.
class Node {
public:
    void SetNull();
    void SetBool(bool value);
    void SetInt64(std::int64_t value);
    void SetUInt64(std::uint64_t value);
    void SetDouble(double value);
    void SetString(const QString& value);
    void MakeArray();
    void MakeObject();

    /// Appends an element (null until set) and turns this place into an array when it was not one.
    Node Append();
    /// The member under `key` (null until set), turning this place into an object when needed.
    Node Member(std::string_view key);

private:
    friend class Document;
    explicit Node(void* value) : value_(value) {}
    void* value_;
};

/// Owns one JSON value: parsed from text, or built through Root() and written with Dump().
class Document {
public:
    Document();
    ~Document();
    Document(Document&&) noexcept;
    Document& operator=(Document&&) noexcept;

    /// Arrays and objects may nest this deep and no deeper: replies come from outside, and every
    /// reader of a tree walks it by recursion.
    static constexpr int kMaxDepth = 200;

    /// Parses UTF-8 text; throws JsonError with the parser's message when it is not JSON or nests
    /// deeper than kMaxDepth. The depth is checked while reading, before a deeper tree exists.
    static Document Parse(QByteArrayView text);

    ConstNode Root() const;
    Node MutableRoot();
    /// Compact UTF-8 text, no indentation.
    QByteArray Dump() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace varnholm::json
