#include "tests/tools/sandbox/SandboxClient.h"

#include <gtest/gtest.h>

namespace varnholm::sandbox::testing {
namespace {

struct Case {
    const char* name;
    ServerIdentity identity;
    bool trusted;
};

// The chains the HTTPS port can present, judged by OpenSSL's own verifier as a reference: the two
// good ones are accepted, every broken one is refused before a request reaches the sandbox.
TEST(SandboxIdentity, PresentsExactlyTheChainThatWasAskedFor) {
    const std::vector<Case> cases = {
        {"valid", ServerIdentity::Valid, true},
        {"intermediate chain", ServerIdentity::IntermediateChain, true},
        {"expired", ServerIdentity::Expired, false},
        {"not yet valid", ServerIdentity::NotYetValid, false},
        {"wrong host", ServerIdentity::WrongHost, false},
        {"unknown authority", ServerIdentity::UnknownAuthority, false},
        {"forged issuer", ServerIdentity::ForgedIssuer, false},
        {"issued by a non-authority", ServerIdentity::IssuedByNonAuthority, false},
        {"issuer without certificate signing", ServerIdentity::IssuerWithoutCertSign, false},
        {"path too long", ServerIdentity::PathTooLong, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Sandbox::Options options = TestOptions();
        options.serverIdentity = test.identity;
        Sandbox sandbox(options);
        SandboxClient client(sandbox);
        EXPECT_EQ(client.Get("time/utc").status, test.trusted ? 200 : 0);
        EXPECT_EQ(sandbox.Requests().size(), test.trusted ? 1u : 0u);
    }
}

// A revoked server is listed from the start in the list its certificate names.
TEST(SandboxIdentity, ListsARevokedServerInItsIssuersList) {
    for (const ServerIdentity identity : {ServerIdentity::Revoked, ServerIdentity::IntermediateChain}) {
        Sandbox::Options options = TestOptions();
        options.serverIdentity = identity;
        Sandbox sandbox(options);
        SandboxClient client(sandbox);
        const char* list =
            identity == ServerIdentity::Revoked ? "crl/sandbox-authority.crl" : "crl/sandbox-intermediate.crl";
        if (identity == ServerIdentity::IntermediateChain) {
            sandbox.RevokeServerCertificate();
        }
        const auto answer = client.Plain("GET", list);
        ASSERT_EQ(answer.status, 200);
        const auto* der = reinterpret_cast<const unsigned char*>(answer.body.data());
        X509_CRL* crl = d2i_X509_CRL(nullptr, &der, static_cast<long>(answer.body.size()));
        ASSERT_NE(crl, nullptr);
        EXPECT_EQ(sk_X509_REVOKED_num(X509_CRL_get_REVOKED(crl)), 1);
        X509_CRL_free(crl);
    }
}

}  // namespace
}  // namespace varnholm::sandbox::testing
