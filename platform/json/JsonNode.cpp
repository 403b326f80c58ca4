#include "platform/json/JsonNode.h"

#include "platform/json/JsonError.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace varnholm::json {

namespace {

// Ordered so that written objects keep the order in which their models declare the keys.
using Json = nlohmann::ordered_json;

const Json& Get(const void* value) {
    return *static_cast<const Json*>(value);
}
Json& Get(void* value) {
    return *static_cast<Json*>(value);
}

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0x80) == 0; });
}

// Keys are matched the way the backend's own serialiser matches them: exact first, then ignoring case.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (IsAscii(a) && IsAscii(b)) {
        const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
        return a.size() == b.size() &&
               std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
    }
    return QString::compare(QString::fromUtf8(a.data(), qsizetype(a.size())),
                            QString::fromUtf8(b.data(), qsizetype(b.size())), Qt::CaseInsensitive) == 0;
}

// Builds the tree as the parser reads, and stops the parser at the first array or object that
// would nest deeper than the bound, so a hostile text never reaches a reader that recurses.
class BoundedBuilder : public nlohmann::detail::json_sax_dom_parser<Json> {
public:
    explicit BoundedBuilder(Json& root) : json_sax_dom_parser(root, true) {}

    bool start_object(std::size_t elements) { return Enter() && json_sax_dom_parser::start_object(elements); }
    bool end_object() {
        --depth_;
        return json_sax_dom_parser::end_object();
    }
    bool start_array(std::size_t elements) { return Enter() && json_sax_dom_parser::start_array(elements); }
    bool end_array() {
        --depth_;
        return json_sax_dom_parser::end_array();
    }

    bool TooDeep() const { return tooDeep_; }

private:
    bool Enter() {
        tooDeep_ = ++depth_ > Document::kMaxDepth;
        return !tooDeep_;
    }

    int depth_ = 0;
    bool tooDeep_ = false;
};

}  // namespace

ConstNode::Kind ConstNode::GetKind() const {
    switch (Get(value_).type()) {
    case Json::value_t::boolean: return Kind::Bool;
    case Json::value_t::number_integer: return Kind::Integer;
    case Json::value_t::number_unsigned: return Kind::Unsigned;
    case Json::value_t::number_float: return Kind::Float;
    case Json::value_t::string: return Kind::String;
    case Json::value_t::array: return Kind::Array;
    case Json::value_t::object: return Kind::Object;
    default: return Kind::Null;
    }
}

bool ConstNode::IsNumber() const {
    return Get(value_).is_number();
}
bool ConstNode::AsBool() const {
    return Get(value_).get<bool>();
}
std::int64_t ConstNode::AsInt64() const {
    return Get(value_).get<std::int64_t>();
}
std::uint64_t ConstNode::AsUInt64() const {
    return Get(value_).get<std::uint64_t>();
}
double ConstNode::AsDouble() const {
    return Get(value_).get<double>();
}

QString ConstNode::AsString() const {
    const auto& text = Get(value_).get_ref<const std::string&>();
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString ConstNode::AsScalarText() const {
    const Json& value = Get(value_);
    if (value.is_string()) {
        return AsString();
    }
    return QString::fromStdString(value.dump());
}

std::size_t ConstNode::Size() const {
    const Json& value = Get(value_);
    return value.is_array() || value.is_object() ? value.size() : 0;
}

ConstNode ConstNode::At(std::size_t index) const {
    return ConstNode(&Get(value_).at(index));
}

std::optional<ConstNode> ConstNode::Find(std::string_view key) const {
    const Json& value = Get(value_);
    if (!value.is_object()) {
        return std::nullopt;
    }
    const Json* loose = nullptr;
    for (const auto& [name, member] : value.items()) {
        if (name == key) {
            return ConstNode(&member);
        }
        if (!loose && EqualsIgnoringCase(name, key)) {
            loose = &member;
        }
    }
    return loose ? std::optional(ConstNode(loose)) : std::nullopt;
}

void ConstNode::ForEachMember(const std::function<void(std::string_view, ConstNode)>& visit) const {
    const Json& value = Get(value_);
    if (!value.is_object()) {
        return;
    }
    for (const auto& [name, member] : value.items()) {
        visit(name, ConstNode(&member));
    }
}

void Node::SetNull() {
    Get(value_) = nullptr;
}
void Node::SetBool(bool value) {
    Get(value_) = value;
}
void Node::SetInt64(std::int64_t value) {
    Get(value_) = value;
}
void Node::SetUInt64(std::uint64_t value) {
    Get(value_) = value;
}
void Node::SetDouble(double value) {
    Get(value_) = value;
}
void Node::SetString(const QString& value) {
    Get(value_) = value.toStdString();
}

void Node::MakeArray() {
    if (!Get(value_).is_array()) {
        Get(value_) = Json::array();
    }
}

void Node::MakeObject() {
    if (!Get(value_).is_object()) {
        Get(value_) = Json::object();
    }
}

Node Node::Append() {
    MakeArray();
    Json& array = Get(value_);
    array.push_back(nullptr);
    return Node(&array.back());
}

Node Node::Member(std::string_view key) {
    MakeObject();
    return Node(&Get(value_)[std::string(key)]);
}

struct Document::Impl {
    Json root;
};

Document::Document() : impl_(std::make_unique<Impl>()) {}
Document::~Document() = default;
Document::Document(Document&&) noexcept = default;
Document& Document::operator=(Document&&) noexcept = default;

Document Document::Parse(QByteArrayView text) {
    Document document;
    Json root;
    try {
        BoundedBuilder builder(root);
        if (!Json::sax_parse(text.begin(), text.end(), &builder)) {
            throw JsonError(builder.TooDeep()
                                ? "nested deeper than " + std::to_string(kMaxDepth) + " arrays and objects"
                                : std::string("not JSON"));
        }
    } catch (const Json::exception& error) {
        throw JsonError(error.what());
    }
    document.impl_->root = std::move(root);
    return document;
}

ConstNode Document::Root() const {
    return ConstNode(&impl_->root);
}
Node Document::MutableRoot() {
    return Node(&impl_->root);
}

QByteArray Document::Dump() const {
    const std::string text = impl_->root.dump(-1, ' ', false, Json::error_handler_t::replace);
    return QByteArray(text.data(), qsizetype(text.size()));
}

}  // namespace varnholm::json
