#pragma once

#include "platform/net/X509Certificate.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <vector>

struct x509_store_st;

namespace varnholm::net {

/// Which step of the path validation refused a chain, in the order the app reports them.
enum class PathFault {
    None,
    /// No trusted authority issued the chain's top.
    RootNotFound,
    /// The chain reaches a trusted authority, but the link to it, or the authority itself, fails.
    RootVerificationFailed,
    /// A signature, a name link, a constraint, a key usage, a purpose or an extension fails below the top.
    Broken,
    /// A certificate of the path is outside its validity period.
    Expired,
};

/// The verdict on one presented chain.
struct PathVerdict {
    PathFault fault = PathFault::None;
    /// OpenSSL's reason and the depth it was found at, for the log; empty when trusted.
    QString reason;
    /// The validated path, leaf first and the trusted authority last; empty when refused.
    std::vector<X509Certificate> path;
};

/// OpenSSL's own path validation over a store that holds only the given authorities: strict
/// mode, the server-authentication purpose, at a time the caller gives. Built once, then safe to
/// use from several threads at a time.
class X509TrustStore {
public:
    /// Certificates that are not authorities are left out: they can never anchor a chain.
    explicit X509TrustStore(const std::vector<X509Certificate>& authorities);

    /// How many authorities the store holds.
    std::size_t Size() const { return size_; }

    /// Builds a path from `presented` (leaf first, the rest in any order) to a stored authority
    /// and validates it at `utc`. The host is not looked at: that is the caller's next step.
    PathVerdict Verify(const std::vector<X509Certificate>& presented, const QDateTime& utc) const;

private:
    std::shared_ptr<x509_store_st> store_;
    std::size_t size_ = 0;
};

}  // namespace varnholm::net
