/*
 * Builds a P-256 certificate hierarchy in memory with OpenSSL and signs revocation lists for it.
 * The constructor makes the self-signed root first, then whatever issuers the chosen
 * ServerIdentity needs, and the server certificate last. certificates_ owns them all, while
 * issuers_, server_ and chain_ only point into it. issuers_ maps a list name to the certificate
 * whose key signs that list, and the server certificate's revocation URL uses one of those names.
 * After construction only revoked_ changes, which is why the mutex guards nothing else.
 */
#include "tools/sandbox/Authority.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <algorithm>
#include <stdexcept>

namespace varnholm::sandbox {
namespace {

// Validity is generous on both sides so that tests may set the sandbox clock far from today.
constexpr long kValidityMargin = 3L * 365 * 24 * 3600;
constexpr long kDay = 24 * 3600;

// Turns an OpenSSL failure into an exception. Thrown while a certificate is being made, it unwinds
// through the unique_ptr that holds the half-built Issued, which frees it.
void Check(bool ok, const char* what) {
    if (!ok) {
        throw std::runtime_error(std::string("sandbox authority: ") + what);
    }
}

long RandomSerial() {
    unsigned char bytes[4];
    Check(RAND_bytes(bytes, sizeof bytes) == 1, "no random bytes");
    // The mask keeps the sign bit clear and the added 1 rules out serial zero: bytes 0, 0, 1, 2
    // give 1 + 256 + 2 = 259.
    return 1 + ((static_cast<long>(bytes[0] & 0x7f) << 24) | (bytes[1] << 16) | (bytes[2] << 8) | bytes[3]);
}

void SetName(X509_NAME* name, const std::string& commonName) {
    const auto add = [name](const char* field, const std::string& value) {
        X509_NAME_add_entry_by_txt(name, field, MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(value.c_str()),
                                   -1, -1, 0);
    };
    add("C", "FI");
    add("O", "Varnholm Airport Sandbox");
    add("CN", commonName);
}

QByteArray ToPem(X509* cert) {
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(bio, cert);
    char* data = nullptr;
    // The pointer leads into the BIO's own buffer, so the bytes must be copied into the QByteArray
    // before the BIO is freed.
    const long size = BIO_get_mem_data(bio, &data);
    QByteArray pem(data, static_cast<int>(size));
    BIO_free(bio);
    return pem;
}

// What one certificate is: its names, validity and extensions, and who signs it.
struct Spec {
    std::string commonName;
    std::string extensions;  // "name=value" lines for X509V3_EXT_conf_nid, in order
    // Both limits are seconds relative to the base time that the constructor picks, negative
    // meaning before it.
    long notBefore = -kValidityMargin;
    long notAfter = kValidityMargin;
};

}  // namespace

struct Authority::Issued {
    EVP_PKEY* key = nullptr;
    X509* cert = nullptr;
    long serial = 0;
    // Both free functions accept null, so an Issued that was only partly filled can be destroyed.
    // The certificate holds its own reference to the public key, so the order of the two calls
    // does not matter.
    ~Issued() {
        X509_free(cert);
        EVP_PKEY_free(key);
    }
};

namespace {

// Adds one extension per line, split at the first equals sign: "basicConstraints=critical,CA:TRUE"
// gives the name "basicConstraints" and the value "critical,CA:TRUE". The certificate's public key
// must already be set, because "subjectKeyIdentifier=hash" is computed from it, and the issuer
// must already carry its own key identifier for "keyid:always" to copy.
void AddExtensions(X509* cert, X509* issuer, const std::string& lines) {
    std::size_t start = 0;
    while (start < lines.size()) {
        const std::size_t end = lines.find('\n', start);
        const std::string line = lines.substr(start, end - start);
        // On the last line end is npos, and adding 1 would wrap to 0 and start over, so the end of
        // the text is set explicitly.
        start = end == std::string::npos ? lines.size() : end + 1;
        const std::size_t equals = line.find('=');
        const int nid = OBJ_sn2nid(line.substr(0, equals).c_str());
        X509V3_CTX context;
        X509V3_set_ctx(&context, issuer, cert, nullptr, nullptr, 0);
        X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, line.substr(equals + 1).c_str());
        Check(extension != nullptr, "bad extension");
        // The certificate takes a copy, which leaves the original to be freed here.
        X509_add_ext(cert, extension, -1);
        X509_EXTENSION_free(extension);
    }
}

}  // namespace

Authority::Authority(const std::string& crlBase, const QDateTime& now, ServerIdentity identity) {
    // Anchor validity on the earlier of the two clocks so both the sandbox's and the machine's "now" fit.
    const QDateTime system = QDateTime::currentDateTimeUtc();
    const QDateTime sandboxNow = now.isValid() ? now : system;
    // With the default margins a certificate runs three 365-day years either way from this point,
    // so it covers both clocks as long as they are less than that far apart.
    time_t anchor = static_cast<time_t>(std::min(sandboxNow, system).toSecsSinceEpoch());
    // Not yet valid is judged from the later clock, expired from the earlier: so by either clock.
    time_t later = static_cast<time_t>(std::max(sandboxNow, system).toSecsSinceEpoch());

    // Issues a certificate; a null `issuer` makes it self-signed, `signer` overrides the signing key.
    const auto issue = [&](const Spec& spec, const Issued* issuer, EVP_PKEY* signer = nullptr,
                           bool fromLaterClock = false) {
        auto made = std::make_unique<Issued>();
        made->key = EVP_EC_gen("P-256");
        Check(made->key != nullptr, "cannot generate a key");
        made->cert = X509_new();
        made->serial = RandomSerial();
        X509* cert = made->cert;
        // Version numbers are stored less one, so 2 means X.509 v3, the version that allows
        // extensions.
        X509_set_version(cert, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert), made->serial);
        // With the clocks at 1 and 10 June, a certificate ending one day before the earlier clock
        // ends on 31 May, and one starting a day after the later clock starts on 11 June.
        time_t* base = fromLaterClock ? &later : &anchor;
        X509_time_adj_ex(X509_getm_notBefore(cert), 0, spec.notBefore, base);
        X509_time_adj_ex(X509_getm_notAfter(cert), 0, spec.notAfter, base);
        X509_set_pubkey(cert, made->key);
        SetName(X509_get_subject_name(cert), spec.commonName);
        // A self-signed certificate is its own issuer, so its subject name has to be filled in
        // before the issuer name is copied from it.
        X509* issuerCert = issuer ? issuer->cert : cert;
        X509_set_issuer_name(cert, X509_get_subject_name(issuerCert));
        AddExtensions(cert, issuerCert, spec.extensions);
        // An overriding signer changes the signature only; the issuer name and extensions still
        // come from `issuer`.
        EVP_PKEY* key = signer ? signer : (issuer ? issuer->key : made->key);
        // Signing comes last because the signature covers every field set above.
        Check(X509_sign(cert, key, EVP_sha256()) > 0, "cannot sign");
        // The vector holds pointers, so the address returned here stays valid when later
        // certificates make it grow.
        certificates_.push_back(std::move(made));
        return certificates_.back().get();
    };
    // cRLSign is there besides keyCertSign because the same keys sign the lists in
    // RevocationListDer.
    const std::string authorityUsage = "keyUsage=critical,keyCertSign,cRLSign\nsubjectKeyIdentifier=hash";
    // The default host gets both the loopback address and "localhost" as alternative names, while
    // another host gets its DNS name alone, so neither of the two matches it. crlName is appended
    // directly to crlBase, which must therefore end in a slash.
    const auto serverSpec = [&](const std::string& crlName, const std::string& host = "localhost") {
        const std::string names = host == "localhost" ? "IP:127.0.0.1,DNS:localhost" : "DNS:" + host;
        return Spec{host,
                    "basicConstraints=critical,CA:FALSE\nkeyUsage=critical,digitalSignature\n"
                    "extendedKeyUsage=serverAuth\nsubjectAltName=" +
                        names +
                        "\nsubjectKeyIdentifier=hash\nauthorityKeyIdentifier=keyid:always\n"
                        "crlDistributionPoints=URI:" +
                        crlBase + crlName + ".crl"};
    };

    // One level of intermediates is allowed below the authority.
    const Issued* root = issue(
        {"Varnholm Sandbox Authority", "basicConstraints=critical,CA:TRUE,pathlen:1\n" + authorityUsage}, nullptr);
    issuers_["sandbox-authority"] = root;
    const auto intermediate = [&](const std::string& name, const std::string& constraints, const std::string& usage,
                                  const Issued* issuer) {
        const Issued* made =
            issue({name, constraints + "\n" + usage + "\nauthorityKeyIdentifier=keyid:always"}, issuer);
        // Each new intermediate goes to the front, so the chain runs from the server's direct
        // issuer up towards the root: issuing one and then two gives two, one. The root itself is
        // left out, as the client has it from CertificatePem.
        chain_.insert(chain_.begin(), made);
        return made;
    };

    switch (identity) {
    case ServerIdentity::Valid: server_ = issue(serverSpec("sandbox-authority"), root); break;
    case ServerIdentity::Revoked:
        server_ = issue(serverSpec("sandbox-authority"), root);
        revoked_["sandbox-authority"].push_back({server_->serial, now.addDays(-1)});
        break;
    case ServerIdentity::Expired: {
        Spec spec = serverSpec("sandbox-authority");
        spec.notBefore = -30 * kDay;
        spec.notAfter = -kDay;
        server_ = issue(spec, root);
        break;
    }
    case ServerIdentity::NotYetValid: {
        Spec spec = serverSpec("sandbox-authority");
        spec.notBefore = kDay;
        spec.notAfter = 30 * kDay;
        server_ = issue(spec, root, nullptr, true);
        break;
    }
    case ServerIdentity::WrongHost:
        server_ = issue(serverSpec("sandbox-authority", "www.example.invalid"), root);
        break;
    case ServerIdentity::UnknownAuthority: {
        // The stranger is kept out of chain_ but gets a list name of its own, so its revocation
        // list can still be fetched. CertificatePem goes on returning the sandbox root.
        const Issued* stranger =
            issue({"Unknown Authority", "basicConstraints=critical,CA:TRUE\n" + authorityUsage}, nullptr);
        issuers_["unknown-authority"] = stranger;
        server_ = issue(serverSpec("unknown-authority"), stranger);
        break;
    }
    case ServerIdentity::ForgedIssuer: {
        // Same issuer name as the trusted authority; the signature is another key's.
        EVP_PKEY* forger = EVP_EC_gen("P-256");
        Spec spec = serverSpec("sandbox-authority");
        // With the key identifier gone, the issuer name is all that points to the root. The erased
        // piece starts at the newline, which leaves the other extensions one to a line.
        spec.extensions.erase(spec.extensions.find("\nauthorityKeyIdentifier"),
                              std::string("\nauthorityKeyIdentifier=keyid:always").size());
        server_ = issue(spec, root, forger);
        // The forger's key is needed for the signature only; the server certificate has its own
        // key in server_.
        EVP_PKEY_free(forger);
        break;
    }
    case ServerIdentity::IntermediateChain: {
        const Issued* middle = intermediate("Varnholm Sandbox Intermediate",
                                            "basicConstraints=critical,CA:TRUE,pathlen:0", authorityUsage, root);
        issuers_["sandbox-intermediate"] = middle;
        server_ = issue(serverSpec("sandbox-intermediate"), middle);
        break;
    }
    case ServerIdentity::IssuedByNonAuthority: {
        // The server's signature does verify against this certificate's key, so a client has to
        // look at the CA flag or key usage to refuse the chain.
        const Issued* middle = intermediate("Ordinary Certificate", "basicConstraints=critical,CA:FALSE",
                                            "keyUsage=critical,digitalSignature\nsubjectKeyIdentifier=hash", root);
        server_ = issue(serverSpec("sandbox-authority"), middle);
        break;
    }
    case ServerIdentity::IssuerWithoutCertSign: {
        // Here the CA flag is set, which leaves the missing keyCertSign as the ground for refusal.
        const Issued* middle = intermediate("Signing-less Authority", "basicConstraints=critical,CA:TRUE",
                                            "keyUsage=critical,digitalSignature\nsubjectKeyIdentifier=hash", root);
        server_ = issue(serverSpec("sandbox-authority"), middle);
        break;
    }
    case ServerIdentity::PathTooLong: {
        // The chain breaks two limits: the root allows one intermediate below it and gets two, and
        // the first intermediate allows none and gets one.
        const Issued* first = intermediate("Sandbox Intermediate One", "basicConstraints=critical,CA:TRUE,pathlen:0",
                                           authorityUsage, root);
        const Issued* second =
            intermediate("Sandbox Intermediate Two", "basicConstraints=critical,CA:TRUE", authorityUsage, first);
        server_ = issue(serverSpec("sandbox-authority"), second);
        break;
    }
    }
}

Authority::~Authority() = default;

QByteArray Authority::CertificatePem() const {
    // The constructor issues the root before anything else, so it is at the front.
    return ToPem(certificates_.front()->cert);
}

X509* Authority::ServerCertificate() const {
    return server_->cert;
}

EVP_PKEY* Authority::ServerKey() const {
    return server_->key;
}

// The pointers are borrowed and last as long as this object. The result is empty when the server
// certificate was signed without an intermediate.
std::vector<X509*> Authority::ServerChain() const {
    std::vector<X509*> chain;
    for (const Issued* issued : chain_) {
        chain.push_back(issued->cert);
    }
    return chain;
}

void Authority::RevokeServerCertificate(const QDateTime& when) {
    std::lock_guard lock(mutex_);
    for (const auto& [name, issuer] : issuers_) {
        // This compares names and key identifiers without verifying the signature, so a forged
        // certificate is still matched to the root.
        if (X509_check_issued(issuer->cert, server_->cert) == X509_V_OK) {
            revoked_[name].push_back({server_->serial, when});
            return;
        }
    }
    // Reached when the direct issuer has no list of its own, as with an ordinary certificate as
    // issuer. The root's list is then the right one, because the server certificate's URL names
    // it.
    revoked_["sandbox-authority"].push_back({server_->serial, when});
}

std::optional<QByteArray> Authority::RevocationListDer(const std::string& name, const QDateTime& now) const {
    // Read without the lock, since issuers_ is filled in the constructor and not changed
    // afterwards.
    const auto issuer = issuers_.find(name);
    if (issuer == issuers_.end()) {
        return std::nullopt;
    }
    std::lock_guard lock(mutex_);
    X509* issuerCert = issuer->second->cert;
    X509_CRL* crl = X509_CRL_new();
    // The value 1 means a version 2 list, which extensions require.
    X509_CRL_set_version(crl, 1);
    X509_CRL_set_issuer_name(crl, X509_get_subject_name(issuerCert));
    // Dating the list an hour back keeps it from looking not yet valid to a client whose clock
    // runs slightly behind.
    ASN1_TIME* lastUpdate = ASN1_TIME_set(nullptr, static_cast<time_t>(now.addSecs(-3600).toSecsSinceEpoch()));
    ASN1_TIME* nextUpdate = ASN1_TIME_set(nullptr, static_cast<time_t>(now.addDays(7).toSecsSinceEpoch()));
    X509_CRL_set1_lastUpdate(crl, lastUpdate);
    X509_CRL_set1_nextUpdate(crl, nextUpdate);
    const auto revoked = revoked_.find(name);
    // An issuer with nothing revoked still gets a signed, empty list.
    for (const Revoked& entry : revoked == revoked_.end() ? std::vector<Revoked>{} : revoked->second) {
        X509_REVOKED* item = X509_REVOKED_new();
        ASN1_INTEGER* serial = ASN1_INTEGER_new();
        ASN1_INTEGER_set(serial, entry.serial);
        X509_REVOKED_set_serialNumber(item, serial);
        ASN1_TIME* date = ASN1_TIME_set(nullptr, static_cast<time_t>(entry.when.toSecsSinceEpoch()));
        X509_REVOKED_set_revocationDate(item, date);
        // The list takes ownership of the item, so it is not freed here, while the serial and date
        // were copied into it and are.
        X509_CRL_add0_revoked(crl, item);
        ASN1_TIME_free(date);
        ASN1_INTEGER_free(serial);
    }
    X509_CRL_sort(crl);
    X509V3_CTX context;
    X509V3_set_ctx(&context, issuerCert, nullptr, nullptr, crl, 0);
    X509_EXTENSION* keyId = X509V3_EXT_conf_nid(nullptr, &context, NID_authority_key_identifier, "keyid:always");
    if (keyId != nullptr) {
        X509_CRL_add_ext(crl, keyId, -1);
        X509_EXTENSION_free(keyId);
    }
    // Entries, their order and the extension must all be in place by now, because the signature
    // covers them.
    X509_CRL_sign(crl, issuer->second->key, EVP_sha256());
    // A null pointer makes the encoder allocate the buffer, which is copied into the QByteArray
    // and then released with OPENSSL_free.
    unsigned char* der = nullptr;
    const int size = i2d_X509_CRL(crl, &der);
    QByteArray bytes(reinterpret_cast<const char*>(der), size);
    OPENSSL_free(der);
    ASN1_TIME_free(lastUpdate);
    ASN1_TIME_free(nextUpdate);
    X509_CRL_free(crl);
    return bytes;
}

}  // namespace varnholm::sandbox
