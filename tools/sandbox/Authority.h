#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

using X509 = struct x509_st;
using EVP_PKEY = struct evp_pkey_st;

namespace varnholm::sandbox {

/// Which certificate chain the HTTPS port presents. Everything but Valid and IntermediateChain is a
/// chain that a careful client must refuse before it sends a byte of its request.
enum class ServerIdentity {
    Valid,                  // a server certificate issued by the authority
    IntermediateChain,      // issued by an intermediate authority that the authority issued
    Expired,                // its validity ended yesterday
    NotYetValid,            // its validity begins tomorrow
    WrongHost,              // made out for another host name
    UnknownAuthority,       // issued by an authority the app does not trust
    ForgedIssuer,           // names the trusted authority as issuer, but another key signed it
    Revoked,                // listed in the authority's revocation list from the start
    IssuedByNonAuthority,   // its issuer is an ordinary certificate (no CA flag)
    IssuerWithoutCertSign,  // its issuer is a CA whose key usage leaves out certificate signing
    PathTooLong,            // two intermediates under one that allows none below it
};

/// A certificate authority made fresh at every start, and the server chain it signs for
/// 127.0.0.1 and localhost. No key is ever written anywhere; the app trusts the authority through
/// the PEM file that the sandbox writes beside its settings.
class Authority {
public:
    /// `crlBase` is the address that the revocation lists are served under ("http://.../crl/");
    /// `now` anchors the validity periods.
    Authority(const std::string& crlBase, const QDateTime& now, ServerIdentity identity = ServerIdentity::Valid);
    ~Authority();
    Authority(const Authority&) = delete;
    Authority& operator=(const Authority&) = delete;

    /// The authority's certificate as PEM, the one file the app needs to trust the sandbox.
    QByteArray CertificatePem() const;

    /// The server's certificate, key and the certificates sent after it; owned by this object.
    X509* ServerCertificate() const;
    EVP_PKEY* ServerKey() const;
    std::vector<X509*> ServerChain() const;

    /// Adds the server certificate to its issuer's revocation list.
    void RevokeServerCertificate(const QDateTime& when);
    /// The revocation list of the issuer named `name` ("sandbox-authority"), in DER, issued at
    /// `now` and due a week later; nothing for a name it does not know.
    std::optional<QByteArray> RevocationListDer(const std::string& name, const QDateTime& now) const;

private:
    struct Issued;
    struct Revoked {
        long serial;
        QDateTime when;
    };

    std::vector<std::unique_ptr<Issued>> certificates_;  // the root first, the server last
    std::map<std::string, const Issued*> issuers_;       // by revocation-list name
    const Issued* server_ = nullptr;
    std::vector<const Issued*> chain_;
    mutable std::mutex mutex_;
    std::map<std::string, std::vector<Revoked>> revoked_;
};

}  // namespace varnholm::sandbox
