#pragma once

// Readers and bodies of the HTTP layer over the JSON binding. Include from .cpp files only.

#include "platform/json/Json.h"
#include "services/http/HTTPUtils.h"
#include "services/http/ReplyReader.h"

#include <memory>

namespace varnholm {

/// Reads a successful reply's JSON into T; a reply that does not fit T is the layer's JSON failure.
template <class T>
ReplyReader<T> JsonReply() {
    ReplyReader<T> reader;
    reader.fromJson = [](const QByteArray& text) {
        try {
            return json::FromJson<T>(text);
        } catch (const json::JsonError& error) {
            throw JsonReadError(error.what());
        }
    };
    return reader;
}

/// A request body written from `value` each time the request is sent: every member, nulls as null.
template <class T>
HTTPUtils::Body JsonBody(std::shared_ptr<const T> value) {
    return [value = std::move(value)] { return json::ToJson(*value); };
}

template <class T>
HTTPUtils::Body JsonBody(T value) {
    return JsonBody(std::shared_ptr<const T>(std::make_shared<T>(std::move(value))));
}

}  // namespace varnholm
