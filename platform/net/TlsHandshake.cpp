#include "platform/net/TlsHandshake.h"

#include "platform/net/X509Certificate.h"

#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <exception>
#include <vector>

namespace varnholm::net {
namespace {

// What the check of one connection needs. It belongs to that connection's TLS context, which may
// outlive the transfer that opened it while the connection waits for reuse.
struct ContextVerification {
    std::shared_ptr<ServerCertificateVerifier> verifier;
    QUrl url;
};

void FreeVerification(void*, void* data, CRYPTO_EX_DATA*, int, long, void*) {
    delete static_cast<ContextVerification*>(data);
}

int VerificationIndex() {
    static const int index = SSL_CTX_get_ex_new_index(0, nullptr, nullptr, nullptr, FreeVerification);
    return index;
}

int VerifyPresentedChain(X509_STORE_CTX* store, void* argument) {
    const auto* verification = static_cast<const ContextVerification*>(argument);
    std::vector<X509Certificate> chain;
    if (const STACK_OF(X509)* presented = X509_STORE_CTX_get0_untrusted(store)) {
        for (int i = 0; i < sk_X509_num(presented); ++i) {
            chain.push_back(X509Certificate::FromHandle(sk_X509_value(presented, i)));
        }
    }
    if (chain.empty()) {
        if (X509* leaf = X509_STORE_CTX_get0_cert(store)) {
            chain.push_back(X509Certificate::FromHandle(leaf));
        }
    }
    bool trusted = false;
    try {
        trusted = verification->verifier->IsValid(verification->url, chain);
    } catch (const std::exception&) {
        trusted = false;  // a verifier that fails trusts nothing
    }
    X509_STORE_CTX_set_error(store, trusted ? X509_V_OK : X509_V_ERR_APPLICATION_VERIFICATION);
    return trusted ? 1 : 0;
}

}  // namespace

void TlsHandshake::Apply(CURL* easy) {
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    // The verifier checks the host name itself, after the chain and its revocation.
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 0L);
    curl_easy_setopt(easy, CURLOPT_CAINFO, static_cast<const char*>(nullptr));
    curl_easy_setopt(easy, CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    // A resumed session skips the certificate check: every new connection shows its chain again.
    curl_easy_setopt(easy, CURLOPT_SSL_SESSIONID_CACHE, 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_CTX_FUNCTION, &TlsHandshake::ConfigureContext);
    curl_easy_setopt(easy, CURLOPT_SSL_CTX_DATA, this);
}

CURLcode TlsHandshake::ConfigureContext(CURL*, void* sslContext, void* self) {
    auto* context = static_cast<SSL_CTX*>(sslContext);
    const auto* handshake = static_cast<const TlsHandshake*>(self);
    auto* verification = new ContextVerification{handshake->verifier_, handshake->url_};
    if (SSL_CTX_set_ex_data(context, VerificationIndex(), verification) != 1) {
        delete verification;
        return CURLE_SSL_CERTPROBLEM;
    }
    // Peer verification must be on, or OpenSSL would go on after a refusal.
    SSL_CTX_set_verify(context, SSL_VERIFY_PEER, nullptr);
    SSL_CTX_set_cert_verify_callback(context, VerifyPresentedChain, verification);
    return CURLE_OK;
}

}  // namespace varnholm::net
