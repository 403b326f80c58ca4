/*
 * Checks that a revoked server certificate appears as the single entry of the revocation list
 * published for its issuer, for a certificate issued directly by the authority and for one issued
 * by the intermediate.
 */
#include "tests/tools/sandbox/SandboxClient.h"

#include <gtest/gtest.h>

namespace varnholm::sandbox::testing {
namespace {

// A revoked server is listed from the start in the list its certificate names.
TEST(SandboxIdentity, ListsARevokedServerInItsIssuersList) {
    for (const ServerIdentity identity : {ServerIdentity::Revoked, ServerIdentity::IntermediateChain}) {
        Sandbox::Options options = TestOptions();
        options.serverIdentity = identity;
        Sandbox sandbox(options);
        SandboxClient client(sandbox);
        const char* list =
            identity == ServerIdentity::Revoked ? "crl/sandbox-authority.crl" : "crl/sandbox-intermediate.crl";
        // The Revoked identity is listed without further calls, while the chain's certificate
        // starts out valid and has to be revoked first. After that, both rounds expect exactly one
        // entry.
        if (identity == ServerIdentity::IntermediateChain) {
            sandbox.RevokeServerCertificate();
        }
        const auto answer = client.Plain("GET", list);
        ASSERT_EQ(answer.status, 200);
        const auto* der = reinterpret_cast<const unsigned char*>(answer.body.data());
        X509_CRL* crl = d2i_X509_CRL(nullptr, &der, static_cast<long>(answer.body.size()));
        // Stops before the entries are read, since a body that is not a DER list parses to null.
        ASSERT_NE(crl, nullptr);
        EXPECT_EQ(sk_X509_REVOKED_num(X509_CRL_get_REVOKED(crl)), 1);
        X509_CRL_free(crl);
    }
}

}  // namespace
}  // namespace varnholm::sandbox::testing
