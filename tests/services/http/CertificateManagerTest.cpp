#include "services/http/HttpRequestException.h"
#include "tests/services/http/HttpTestBed.h"

#include <functional>

namespace varnholm {
namespace {

using test::CertificateSpec;
using test::TestHttpServer;
using test::TestIdentity;
using test::TestPki;

// A server with one presented chain, leaf first.
struct Chain {
    TestIdentity leaf;
    std::vector<TestIdentity> rest;
};

class CertificateManagerTest : public HttpTestBed {
protected:
    // Asserts that the request failed in the handshake: the server saw a connection begin, no
    // handshake complete and no request byte, and the log holds `line`.
    void ExpectRefusedBeforeAnyRequest(const Chain& chain, const QString& line, const QString& path = "/flights") {
        const auto server = TestHttpServer::Https(chain.leaf, chain.rest);
        log_.Clear();
        const auto outcome = Get(server->Url(path));
        const auto error = outcome.ErrorAs<HttpRequestException>();
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->Type(), HttpRequestException::ExceptionType::UNEXPECTED_ERROR);
        EXPECT_GE(server->HandshakesStarted(), 1);
        EXPECT_EQ(server->HandshakesCompleted(), 0);
        EXPECT_EQ(server->RequestCount(), 0u);
        EXPECT_EQ(log_.Matching(line).size(), 1u) << log_.All().toStdString();
    }

    void ExpectTrusted(const Chain& chain, const QString& host = QStringLiteral("localhost")) {
        const auto server = TestHttpServer::Https(chain.leaf, chain.rest);
        // A closed connection lets the server stop at once.
        const auto outcome = Get(server->Url(QStringLiteral("/flights"), host),
                                 std::make_shared<net::HttpHeaders>(net::HttpHeaders{{"Connection", "close"}}));
        ASSERT_EQ(outcome.values.size(), 1u) << log_.All().toStdString();
        EXPECT_EQ(outcome.values[0].statusCode, 200);
        EXPECT_EQ(server->RequestCount(), 1u);
    }

    TestIdentity Leaf(const QStringList& names = {QStringLiteral("localhost")}) {
        return TestPki::IssueLeaf(intermediate_, names);
    }
};

TEST_F(CertificateManagerTest, TrustsChainsAnchoredInTheBundle) {
    ExpectTrusted({Leaf(), {intermediate_}});
    // Only the leaf, issued straight by a bundled authority: found through the issuer's name.
    ExpectTrusted({TestPki::IssueLeaf(root_, {QStringLiteral("localhost")}), {}});
    // A chain that ends in the bundled authority itself: anchored by its key.
    ExpectTrusted({Leaf(), {intermediate_, root_}});
    // The common name counts beside alternative names that do not match.
    CertificateSpec commonNameOnly;
    commonNameOnly.commonName = QStringLiteral("localhost");
    commonNameOnly.dnsNames = {QStringLiteral("other.example")};
    ExpectTrusted({TestPki::Issue(intermediate_, commonNameOnly), {intermediate_}});
    // An address as the host: an IP alternative name counts as its text.
    CertificateSpec addressed;
    addressed.commonName = QStringLiteral("Varnholm Backend");
    addressed.ipAddresses = {QStringLiteral("127.0.0.1")};
    ExpectTrusted({TestPki::Issue(intermediate_, addressed), {intermediate_}}, QStringLiteral("127.0.0.1"));
}

TEST_F(CertificateManagerTest, RefusesUntrustedChainsBeforeAnyRequestByte) {
    const QString brokenLine = QStringLiteral("Certificate chain is broken for URI: https://localhost:");
    const QString expiredLine = QStringLiteral("Certificate has expired for URI: https://localhost:");
    const TestIdentity stranger = TestPki::CreateRoot(QStringLiteral("Stranger Root"));
    const TestIdentity strangerIntermediate =
        TestPki::IssueAuthority(stranger, QStringLiteral("Stranger Intermediate"));

    CertificateSpec expired;
    expired.commonName = QStringLiteral("localhost");
    expired.dnsNames = {QStringLiteral("localhost")};
    expired.notBefore = QDateTime::currentDateTimeUtc().addDays(-30);
    expired.notAfter = QDateTime::currentDateTimeUtc().addDays(-1);

    CertificateSpec plainLeaf;
    plainLeaf.commonName = QStringLiteral("api.example");
    plainLeaf.dnsNames = {QStringLiteral("api.example")};
    const TestIdentity nonAuthority = TestPki::Issue(intermediate_, plainLeaf);

    CertificateSpec signaturesOnly;
    signaturesOnly.commonName = QStringLiteral("Signatures Only");
    signaturesOnly.authority = true;
    signaturesOnly.keyCertSign = false;
    const TestIdentity noCertSign = TestPki::Issue(intermediate_, signaturesOnly);

    CertificateSpec noDeeper;
    noDeeper.commonName = QStringLiteral("No Deeper");
    noDeeper.authority = true;
    noDeeper.pathLength = 0;
    noDeeper.keyCertSign = true;
    const TestIdentity limited = TestPki::Issue(root_, noDeeper);
    const TestIdentity belowLimited = TestPki::IssueAuthority(limited, QStringLiteral("Below Limit"));

    const auto forgingKey = TestPki::NewKey();
    CertificateSpec forgedLeaf;
    forgedLeaf.commonName = QStringLiteral("localhost");
    forgedLeaf.dnsNames = {QStringLiteral("localhost")};
    CertificateSpec forgedAuthority;
    forgedAuthority.commonName = QStringLiteral("Forged Intermediate");
    forgedAuthority.authority = true;
    forgedAuthority.keyCertSign = true;

    struct Case {
        const char* name;
        std::function<Chain()> chain;
        QString line;
    };
    const std::vector<Case> cases = {
        {"unknown authority",
         [&] {
             return Chain{TestPki::IssueLeaf(strangerIntermediate, {"localhost"}), {strangerIntermediate}};
         },
         QStringLiteral("Root certificate not found in the trusted CA certificates for URI: https://localhost:")},
        {"self-signed leaf",
         [&] {
             return Chain{TestPki::CreateRoot(QStringLiteral("localhost")), {}};
         },
         QStringLiteral("Root certificate not found in the trusted CA certificates")},
        {"wrong host",
         [&] {
             return Chain{Leaf({QStringLiteral("backend.example")}), {intermediate_}};
         },
         QStringLiteral("Server identity validation failed for URI: https://localhost:")},
        {"expired leaf",
         [&] {
             return Chain{TestPki::Issue(intermediate_, expired), {intermediate_}};
         },
         expiredLine},
        {"expired leaf sent alone",
         [&] {
             return Chain{TestPki::Issue(root_, expired), {}};
         },
         expiredLine},
        {"forged leaf",
         [&] {
             return Chain{TestPki::Issue(intermediate_, forgedLeaf, forgingKey.get()), {intermediate_}};
         },
         brokenLine},
        {"leaf signed by a non-authority",
         [&] {
             return Chain{TestPki::IssueLeaf(nonAuthority, {"localhost"}), {nonAuthority, intermediate_}};
         },
         QStringLiteral("certificate 1 signs another but is not a certificate authority")},
        {"authority whose key usage forbids signing certificates",
         [&] {
             return Chain{TestPki::IssueLeaf(noCertSign, {"localhost"}), {noCertSign, intermediate_}};
         },
         QStringLiteral("certificate 1 signs another but its key usage forbids signing certificates")},
        {"path length exceeded",
         [&] {
             return Chain{TestPki::IssueLeaf(belowLimited, {"localhost"}), {belowLimited, limited}};
         },
         QStringLiteral("certificate 2 allows 0 authorities below it, the chain has 1")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectRefusedBeforeAnyRequest(c.chain(), c.line);
    }

    // A last certificate that names a bundled authority as issuer but was signed by another key.
    const TestIdentity forgedIntermediate = TestPki::Issue(root_, forgedAuthority, forgingKey.get());
    ExpectRefusedBeforeAnyRequest({TestPki::IssueLeaf(forgedIntermediate, {"localhost"}), {forgedIntermediate}},
                                  QStringLiteral("Root certificate verification failed for URI: https://localhost:"));
}

TEST_F(CertificateManagerTest, AnEmptyBundleTrustsNothing) {
    UseBundle(QByteArray("not a certificate"));
    EXPECT_EQ(
        log_.Matching(QStringLiteral("CertificateManager Initialize: Failed to initialize certificate stores")).size(),
        1u);
    ExpectRefusedBeforeAnyRequest({Leaf(), {intermediate_}},
                                  QStringLiteral("Root certificate not found in the trusted CA certificates"));
}

TEST_F(CertificateManagerTest, RefusalLinesMaskTheDeviceIdentifier) {
    const QString device = QStringLiteral("3f2504e0-4f89-11d3-9a0c-0305e82c3301");
    const TestIdentity stranger = TestPki::CreateRoot(QStringLiteral("Stranger Root"));
    ExpectRefusedBeforeAnyRequest({TestPki::IssueLeaf(stranger, {"localhost"}), {}},
                                  QStringLiteral("/myflightsAnonymous/********-****-****-****-************?flightTag="),
                                  QStringLiteral("/myflightsAnonymous/") + device + QStringLiteral("?flightTag=AY123"));
    EXPECT_FALSE(log_.All().contains(device, Qt::CaseInsensitive));
}

TEST(CertificateManagerMatchTest, FollowsTheWildcardRule) {
    ManualClock clock;
    CertificateManager manager(QByteArray(), net::HttpSender(), clock);
    struct Case {
        const char* host;
        const char* pattern;
        bool matches;
    };
    const std::vector<Case> cases = {
        {"api.varnholm.test", "api.varnholm.test", true},
        {"API.Varnholm.TEST", "api.varnholm.test", true},
        {"api.varnholm.test", "web.varnholm.test", false},
        {"a.b.c", "*.b.c", true},
        {"x.a.b.c", "*.b.c", false},
        {"b.c", "*.b.c", false},
        {".b.c", "*.b.c", false},
        {"a.b.c", "*.*.c", false},
        {"a.b.c", "**.b.c", false},
        {"a.b.c", "a*b.c", false},
        {"api-1.b.c", "api*.b.c", true},
        {"api.x.b.c", "api*.b.c", true},
        {"web.b.c", "api*.b.c", false},
        {"localhost", "*", true},
        {"a.b", "*", false},
        {"a.b.c", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.host) + " ~ " + c.pattern);
        EXPECT_EQ(manager.Match(QString::fromLatin1(c.host), QString::fromLatin1(c.pattern)), c.matches);
        EXPECT_EQ(manager.Match(QString::fromLatin1(c.host), QString::fromLatin1(c.pattern)), c.matches);
    }
}

}  // namespace
}  // namespace varnholm
