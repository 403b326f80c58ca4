#pragma once

#include "platform/net/ServerCertificateVerifier.h"

#include <QUrl>

#include <curl/curl.h>

#include <memory>

namespace varnholm::net {

/// Puts a custom verifier into a connection's TLS handshake: the verifier becomes the handshake's
/// certificate check, so its refusal ends the handshake before any request byte is written.
class TlsHandshake {
public:
    TlsHandshake(std::shared_ptr<ServerCertificateVerifier> verifier, QUrl url)
        : verifier_(std::move(verifier)), url_(std::move(url)) {}

    /// Sets the transfer's TLS options; this object must outlive the transfer.
    void Apply(CURL* easy);

private:
    static CURLcode ConfigureContext(CURL* easy, void* sslContext, void* self);

    std::shared_ptr<ServerCertificateVerifier> verifier_;
    QUrl url_;
};

}  // namespace varnholm::net
