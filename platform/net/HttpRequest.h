#pragma once

#include "platform/net/HttpHeaders.h"

#include <QByteArray>
#include <QUrl>

#include <chrono>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace varnholm::net {

class ServerCertificateVerifier;

enum class HttpMethod { Get, Post, Put, Delete };

/// The method's name as it goes on the wire ("GET", "POST", ...).
const char* MethodName(HttpMethod method);

/// One request as the client sends it. GET and DELETE send no body.
struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    QUrl url;
    HttpHeaders headers;
    /// Raw body bytes; ignored when form fields are given.
    std::optional<QByteArray> body;
    /// Sent as an "application/x-www-form-urlencoded" body, in this order.
    std::vector<std::pair<QString, QString>> formFields;

    std::chrono::milliseconds connectTimeout{20'000};
    /// For the whole request, connection included.
    std::chrono::milliseconds totalTimeout{60'000};

    /// When set, this verifier alone decides on an HTTPS server's chain inside the handshake;
    /// when null, the platform's own certificate and host checks apply.
    std::shared_ptr<ServerCertificateVerifier> verifier;
};

}  // namespace varnholm::net
