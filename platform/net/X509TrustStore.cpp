#include "platform/net/X509TrustStore.h"

#include <openssl/err.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>
#include <openssl/x509v3.h>

#include <algorithm>

namespace varnholm::net {
namespace {

// One reason OpenSSL gave, at the depth it gave it (0 is the leaf).
struct Finding {
    int error;
    int depth;
};

// Every reason is written down and validation goes on, so that the log can name the step that
// matters most rather than whichever check OpenSSL happens to run first. Any finding refuses.
int Collect(int ok, X509_STORE_CTX* context) {
    if (!ok) {
        auto* findings = static_cast<std::vector<Finding>*>(X509_STORE_CTX_get_app_data(context));
        findings->push_back({X509_STORE_CTX_get_error(context), X509_STORE_CTX_get_error_depth(context)});
    }
    return 1;
}

bool IsTimeFault(int error) {
    return error == X509_V_ERR_CERT_HAS_EXPIRED || error == X509_V_ERR_CERT_NOT_YET_VALID ||
           error == X509_V_ERR_ERROR_IN_CERT_NOT_BEFORE_FIELD || error == X509_V_ERR_ERROR_IN_CERT_NOT_AFTER_FIELD;
}

bool IsMissingAnchor(int error) {
    return error == X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT || error == X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT_LOCALLY ||
           error == X509_V_ERR_DEPTH_ZERO_SELF_SIGNED_CERT || error == X509_V_ERR_SELF_SIGNED_CERT_IN_CHAIN ||
           error == X509_V_ERR_UNABLE_TO_VERIFY_LEAF_SIGNATURE || error == X509_V_ERR_CERT_UNTRUSTED;
}

bool IsSignatureFault(int error) {
    return error == X509_V_ERR_CERT_SIGNATURE_FAILURE || error == X509_V_ERR_UNABLE_TO_DECRYPT_CERT_SIGNATURE ||
           error == X509_V_ERR_UNABLE_TO_DECODE_ISSUER_PUBLIC_KEY;
}

// `top` is the depth of the chain's last certificate: the trusted authority once one is found.
PathFault Classify(const Finding& finding, int top) {
    if (IsMissingAnchor(finding.error)) {
        return PathFault::RootNotFound;
    }
    if (IsTimeFault(finding.error)) {
        return PathFault::Expired;
    }
    // The authority itself, or the signature it made on the certificate just below it.
    if (finding.depth >= top || (IsSignatureFault(finding.error) && finding.depth == top - 1)) {
        return PathFault::RootVerificationFailed;
    }
    return PathFault::Broken;
}

struct StackFree {
    void operator()(STACK_OF(X509) * stack) const { sk_X509_free(stack); }
};

}  // namespace

X509TrustStore::X509TrustStore(const std::vector<X509Certificate>& authorities)
    : store_(X509_STORE_new(), X509_STORE_free) {
    for (const X509Certificate& authority : authorities) {
        if (X509_check_ca(authority.Handle()) != 1) {
            continue;  // a leaf in the bundle is no authority, and a v1 certificate is none either
        }
        if (X509_STORE_add_cert(store_.get(), authority.Handle()) == 1) {
            ++size_;
        }
    }
    ERR_clear_error();
}

PathVerdict X509TrustStore::Verify(const std::vector<X509Certificate>& presented, const QDateTime& utc) const {
    PathVerdict verdict;
    if (presented.empty()) {
        verdict.fault = PathFault::Broken;
        verdict.reason = QStringLiteral("the server presented no certificate");
        return verdict;
    }
    // OpenSSL would only say that it found no issuer for a certificate whose extensions do not
    // read; the log should say what is wrong with it.
    for (std::size_t i = 0; i < presented.size(); ++i) {
        if ((X509_get_extension_flags(presented[i].Handle()) & EXFLAG_INVALID) != 0) {
            verdict.fault = PathFault::Broken;
            verdict.reason = QStringLiteral("an extension does not read (certificate %1 as presented)").arg(i);
            return verdict;
        }
    }
    const std::unique_ptr<STACK_OF(X509), StackFree> untrusted(sk_X509_new_null());
    for (std::size_t i = 1; i < presented.size(); ++i) {
        sk_X509_push(untrusted.get(), presented[i].Handle());
    }
    const std::unique_ptr<X509_STORE_CTX, decltype(&X509_STORE_CTX_free)> context(X509_STORE_CTX_new(),
                                                                                  X509_STORE_CTX_free);
    if (!context ||
        X509_STORE_CTX_init(context.get(), store_.get(), presented.front().Handle(), untrusted.get()) != 1) {
        ERR_clear_error();
        verdict.fault = PathFault::Broken;
        verdict.reason = QStringLiteral("path validation could not start");
        return verdict;
    }
    X509_STORE_CTX_set_purpose(context.get(), X509_PURPOSE_SSL_SERVER);
    X509_VERIFY_PARAM* parameters = X509_STORE_CTX_get0_param(context.get());
    X509_VERIFY_PARAM_set_time(parameters, time_t(utc.toSecsSinceEpoch()));
    // Strict: the RFC's rules on extensions, names and keys. Partial chains: an authority of the
    // bundle anchors a chain whether or not it is self-signed; the bundle is the whole of trust.
    // A self-signed authority's own signature is checked too, so a damaged bundle entry fails.
    X509_VERIFY_PARAM_set_flags(parameters,
                                X509_V_FLAG_X509_STRICT | X509_V_FLAG_PARTIAL_CHAIN | X509_V_FLAG_CHECK_SS_SIGNATURE);
    std::vector<Finding> findings;
    X509_STORE_CTX_set_app_data(context.get(), &findings);
    X509_STORE_CTX_set_verify_cb(context.get(), Collect);
    const int result = X509_verify_cert(context.get());
    if (result != 1 && findings.empty()) {
        findings.push_back({X509_STORE_CTX_get_error(context.get()), X509_STORE_CTX_get_error_depth(context.get())});
    }
    const STACK_OF(X509)* chain = X509_STORE_CTX_get0_chain(context.get());
    const int top = chain ? sk_X509_num(chain) - 1 : 0;
    ERR_clear_error();
    if (findings.empty()) {
        for (int i = 0; i < sk_X509_num(chain); ++i) {
            verdict.path.push_back(X509Certificate::FromHandle(sk_X509_value(chain, i)));
        }
        return verdict;
    }
    // The step that matters most is reported: an unanchored chain first, then the anchor, then
    // the links, then the dates; within one step, the first that OpenSSL found.
    const Finding* chosen = nullptr;
    PathFault chosenFault = PathFault::None;
    for (const Finding& finding : findings) {
        const PathFault fault = Classify(finding, top);
        if (!chosen || int(fault) < int(chosenFault)) {
            chosen = &finding;
            chosenFault = fault;
        }
    }
    verdict.fault = chosenFault;
    verdict.reason = QStringLiteral("%1 (certificate %2 of the path)")
                         .arg(QString::fromUtf8(X509_verify_cert_error_string(chosen->error)))
                         .arg(chosen->depth);
    return verdict;
}

}  // namespace varnholm::net
