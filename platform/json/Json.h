#pragma once

// Reading and writing whole JSON texts. Include from .cpp files only (it brings the codecs).

#include "platform/json/JsonCodec.h"

#include <QByteArray>
#include <QByteArrayView>

namespace varnholm::json {

/// Reads one parsed value into `value`. A null leaves a nullable value empty and is an error for others.
template <class T>
void ReadNode(ConstNode node, T& value) {
    ReadContext context;
    if (node.IsNull() && !AcceptsNull<T>::value) {
        context.Fail("expected a value, found null");
    }
    Codec<T>::Read(node, value, context);
}

/// Parses `text` as T; throws JsonError for text that is not JSON or JSON that does not fit T.
template <class T>
T FromJson(QByteArrayView text) {
    const Document document = Document::Parse(text);
    T value{};
    ReadNode(document.Root(), value);
    return value;
}

/// Like FromJson, but gives nothing instead of throwing; `error` receives the message.
template <class T>
std::optional<T> TryFromJson(QByteArrayView text, std::string* error = nullptr) {
    try {
        return FromJson<T>(text);
    } catch (const JsonError& failure) {
        if (error) {
            *error = failure.what();
        }
        return std::nullopt;
    }
}

/// Writes `value` as compact JSON text.
template <class T>
QByteArray ToJson(const T& value, const WriteOptions& options = {}) {
    Document document;
    Codec<T>::Write(document.MutableRoot(), value, options);
    return document.Dump();
}

}  // namespace varnholm::json
