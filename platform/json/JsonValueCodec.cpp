/*
 * Converts whole JSON subtrees to and from QJsonValue, for members whose shape is not fixed by a
 * model. ToQt builds the Qt value from the leaves up, while FromQt fills a writable place from the
 * top down, and the two codec methods only start the recursion.
 */
#include "platform/json/JsonCodec.h"

#include <QJsonArray>
#include <QJsonObject>

namespace varnholm::json {

namespace {

// Any JSON value is read into Qt's own value, by recursion: the parser has already refused
// documents deeper than Document::kMaxDepth.
QJsonValue ToQt(ConstNode node, ReadContext& context) {
    switch (node.GetKind()) {
    case ConstNode::Kind::Bool: return node.AsBool();
    case ConstNode::Kind::Integer: return qint64(node.AsInt64());
    // QJsonValue has no unsigned 64-bit form, so the number becomes a double: exact up to 2^53,
    // rounded to the nearest double beyond.
    case ConstNode::Kind::Unsigned: return double(node.AsUInt64());
    case ConstNode::Kind::Float: return node.AsDouble();
    case ConstNode::Kind::String: return node.AsString();
    case ConstNode::Kind::Array: {
        QJsonArray array;
        for (std::size_t i = 0; i < node.Size(); ++i) {
            array.append(ToQt(node.At(i), context));
        }
        return array;
    }
    case ConstNode::Kind::Object: {
        QJsonObject object;
        node.ForEachMember([&](std::string_view key, ConstNode member) {
            // QJsonObject keeps its keys sorted, so the document's member order is lost here, and
            // inserting a key that is already present replaces the earlier value.
            object.insert(QString::fromUtf8(key.data(), qsizetype(key.size())), ToQt(member, context));
        });
        return object;
    }
    default: return QJsonValue(QJsonValue::Null);
    }
}

void FromQt(Node node, const QJsonValue& value) {
    switch (value.type()) {
    case QJsonValue::Bool: node.SetBool(value.toBool()); return;
    case QJsonValue::Double: {
        const double number = value.toDouble();
        // The magnitude is tested first because casting a double outside the 64-bit range is
        // undefined. Thus 12.0 is written as the integer 12, and 12.5 as a double.
        if (std::abs(number) < 9.0e15 && number == double(qint64(number))) {
            node.SetInt64(qint64(number));
        } else {
            node.SetDouble(number);
        }
        return;
    }
    case QJsonValue::String: node.SetString(value.toString()); return;
    case QJsonValue::Array: {
        // Append would make the array by itself, but an empty one has no element to append and
        // would stay null without this call. MakeObject below serves the same purpose.
        node.MakeArray();
        for (const QJsonValue& element : value.toArray()) {
            FromQt(node.Append(), element);
        }
        return;
    }
    case QJsonValue::Object: {
        node.MakeObject();
        // The loop needs one named object: begin() and end() taken from two separate toObject()
        // results would not belong together.
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            FromQt(node.Member(it.key().toStdString()), it.value());
        }
        return;
    }
    default: node.SetNull(); return;
    }
}

}  // namespace

void Codec<QJsonValue>::Read(ConstNode node, QJsonValue& value, ReadContext& context) {
    value = ToQt(node, context);
}

void Codec<QJsonValue>::Write(Node node, const QJsonValue& value, const WriteOptions&) {
    FromQt(node, value);
}

}  // namespace varnholm::json
