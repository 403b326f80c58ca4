/*
 * Checks the ways a test can make the sandbox misbehave: injected statuses, dropped connections,
 * held requests, faults ordered over HTTP and a revoked certificate. A test starts its own
 * Sandbox, binds a SandboxClient to it, arms an Injection and reads the effect from the client's
 * answers. Injections are matched by path and can be limited by a count, so the order of the calls
 * is part of what is checked.
 */
#include "tests/tools/sandbox/SandboxClient.h"

#include <gtest/gtest.h>

#include <openssl/pem.h>
#include <openssl/x509.h>

#include <future>

namespace varnholm::sandbox::testing {
namespace {

TEST(SandboxFaultInjection, AnswersAnInjectedStatusAndBodyAsManyTimesAsAsked) {
    Sandbox sandbox(TestOptions());
    SandboxClient client(sandbox);
    Injection failure;
    failure.path = "time/utc";
    failure.status = 503;
    failure.body = "{\"Message\":\"maintenance\"}";
    // The first two calls use the injection up and the third gets the real 200. Injected answers
    // are logged as well, which is why Count below gives 3 and not 1.
    failure.times = 2;
    sandbox.Inject(failure);
    for (int attempt = 0; attempt < 2; ++attempt) {
        const auto answer = client.Get("time/utc");
        EXPECT_EQ(answer.status, 503);
        EXPECT_EQ(answer.body, failure.body);
    }
    EXPECT_EQ(client.Get("time/utc").status, 200);
    EXPECT_EQ(sandbox.Count("GET", "time/utc"), 3);

    // With times left at its default the injection outlasts both calls below, until
    // ClearInjections ends it. The trailing * also covers a path that ends in a slash, such as
    // parking/config/.
    Injection prefix;
    prefix.path = "parking/*";
    prefix.status = 500;
    sandbox.Inject(prefix);
    EXPECT_EQ(client.Get("parking/halls").status, 500);
    EXPECT_EQ(client.Get("parking/config/").status, 500);
    sandbox.ClearInjections();
    EXPECT_EQ(client.Get("parking/halls").status, 200);
}

TEST(SandboxFaultInjection, DropsTheConnectionWithoutAnAnswer) {
    Sandbox sandbox(TestOptions());
    SandboxClient client(sandbox);
    Injection drop;
    drop.path = "securityQueues";
    drop.drop = true;
    drop.times = 1;
    sandbox.Inject(drop);
    // The client reports a connection closed without an answer as status 0. With times at 1, the
    // same call then succeeds.
    EXPECT_EQ(client.Get("securityQueues").status, 0);
    EXPECT_EQ(client.Get("securityQueues").status, 200);
}

TEST(SandboxFaultInjection, HoldsARequestUntilReleased) {
    Sandbox sandbox(TestOptions());
    SandboxClient client(sandbox);
    Injection hold;
    hold.path = "services";
    hold.hold = true;
    hold.times = 1;
    sandbox.Inject(hold);
    // The request blocks until Release, so it needs a thread of its own. The future is declared
    // after client and is thus destroyed first, waiting for the thread that still uses client.
    auto answer = std::async(std::launch::async, [&client] { return client.Get("services").status; });
    // Without this wait, the timeout checked next could merely mean that the request had not
    // arrived yet.
    ASSERT_TRUE(sandbox.WaitUntilHeld(1));
    EXPECT_EQ(answer.wait_for(std::chrono::milliseconds(0)), std::future_status::timeout);
    sandbox.Release("services");
    EXPECT_EQ(answer.get(), 200);
}

TEST(SandboxFaultInjection, ControlPathsInjectAndReadTheLog) {
    Sandbox sandbox(TestOptions());
    SandboxClient client(sandbox);
    EXPECT_EQ(client.Plain("POST", "_sandbox/fail", R"({"path": "news/crisisnews", "status": 502})").status, 200);
    EXPECT_EQ(client.Get("news/crisisnews").status, 502);
    EXPECT_EQ(client.Get("news/nothing").status, 404);
    const nlohmann::json log = client.Plain("GET", "_sandbox/log").Json();
    // Two entries for the two Get calls: the requests under _sandbox/ are not logged themselves.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0]["target"], "news/crisisnews");
    EXPECT_EQ(log[0]["status"], 502);
    EXPECT_EQ(log[0]["headers"]["accept-language"], "en");
    const nlohmann::json faults = client.Plain("GET", "_sandbox/faults").Json();
    // The injected 502 is not held against the client; the one fault comes from news/nothing.
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0]["reason"], "unknown path");
}

// The revocation list is signed by the authority and lists the server certificate once revoked.
TEST(SandboxFaultInjection, RevokesTheServerCertificateInASignedList) {
    Sandbox sandbox(TestOptions());
    SandboxClient client(sandbox);
    const QByteArray authorityPem = sandbox.AuthorityPem();
    // The BIO reads straight from authorityPem without copying it, so the array must outlive the
    // BIO.
    BIO* pem = BIO_new_mem_buf(authorityPem.constData(), static_cast<int>(authorityPem.size()));
    X509* authority = PEM_read_bio_X509(pem, nullptr, nullptr, nullptr);
    BIO_free(pem);
    ASSERT_NE(authority, nullptr);
    const auto count = [&]() {
        const auto answer = client.Plain("GET", "crl/sandbox-authority.crl");
        // d2i_X509_CRL moves the pointer it is given past the parsed bytes, hence a separate
        // variable.
        const auto* der = reinterpret_cast<const unsigned char*>(answer.body.data());
        X509_CRL* list = d2i_X509_CRL(nullptr, &der, static_cast<long>(answer.body.size()));
        EXPECT_NE(list, nullptr);
        // X509_get0_pubkey lends the key, which stays owned by authority and must not be freed
        // here.
        EXPECT_EQ(X509_CRL_verify(list, X509_get0_pubkey(authority)), 1);
        const int revoked = sk_X509_REVOKED_num(X509_CRL_get_REVOKED(list));
        X509_CRL_free(list);
        return revoked;
    };
    // A list with no entries may carry no stack at all, and OpenSSL counts a null stack as -1, so
    // both 0 and -1 mean that nothing is revoked.
    EXPECT_LE(count(), 0);
    sandbox.RevokeServerCertificate();
    EXPECT_EQ(count(), 1);
    X509_free(authority);
}

}  // namespace
}  // namespace varnholm::sandbox::testing
