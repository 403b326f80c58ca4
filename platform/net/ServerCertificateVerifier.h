#pragma once

#include "platform/net/X509Certificate.h"

#include <QUrl>

#include <vector>

namespace varnholm::net {

/// Decides whether an HTTPS server may be trusted. Called on the network thread inside the TLS
/// handshake, before any request byte is sent; several calls may overlap and the implementation
/// must not block on the main thread.
class ServerCertificateVerifier {
public:
    virtual ~ServerCertificateVerifier() = default;

    /// True when `chain` (leaf first, as the server sent it) is trusted for `serverUri`.
    virtual bool IsValid(const QUrl& serverUri, const std::vector<X509Certificate>& chain) = 0;
};

}  // namespace varnholm::net
