#pragma once

#include "platform/net/X509Certificate.h"

#include <QByteArray>
#include <QDateTime>

#include <memory>
#include <optional>

struct X509_crl_st;

namespace varnholm::net {

/// A read-only certificate revocation list. Copies share one parsed list; safe to read from any
/// thread.
class X509Crl {
public:
    /// Reads one DER structure; nothing when it is not a revocation list.
    static std::optional<X509Crl> FromDer(const QByteArray& der);

    /// When the list was issued; invalid when it cannot be read.
    QDateTime LastUpdate() const;
    /// When the issuer promises the next list; nothing when the list names no such time.
    std::optional<QDateTime> NextUpdate() const;
    /// True when `utc` lies from the list's issue to its next update, both ends included.
    bool IsCurrentAt(const QDateTime& utc) const;
    /// True when the list, or one of its entries, holds a critical extension this reader does not
    /// act on. Such a list may narrow what it covers in ways it would not be read for.
    bool HasUnknownCriticalExtension() const;
    QByteArray IssuerDer() const;

    /// True when the list's signature verifies with `issuer`'s public key.
    bool IsSignedBy(const X509Certificate& issuer) const;
    /// True when the list names `certificate` (by issuer and serial number) as revoked.
    bool Lists(const X509Certificate& certificate) const;

private:
    explicit X509Crl(std::shared_ptr<X509_crl_st> crl) : crl_(std::move(crl)) {}

    std::shared_ptr<X509_crl_st> crl_;
};

}  // namespace varnholm::net
