/*
 * Runs real TLS handshakes on the loopback interface to pin down which certificate chains the app
 * accepts and which log line each refusal leaves. Certificates are issued on the spot from
 * specifications, a test server presents them, and the HTTP client from the test bed connects. One
 * helper demands a served request, the other a failure before any request byte reaches the server.
 * The bundle and the log belong to the fixture and are shared by all requests of a test, so the
 * refusing helper clears the log before its request and puts the usual bundle back at its end.
 */
#include "services/http/HttpRequestException.h"
#include "tests/services/http/HttpTestBed.h"

#include <functional>

namespace varnholm {
namespace {

using test::CertificateSpec;
using test::RawExtension;
using test::TestHttpServer;
using test::TestIdentity;
using test::TestPki;

// A server with one presented chain, leaf first, and the bundle the app trusts when it is not
// the test bed's own root.
struct Chain {
    TestIdentity leaf;
    // Sent after the leaf in exactly this order, which need not be the order of issue.
    std::vector<TestIdentity> rest;
    std::optional<TestIdentity> bundle;
};

// These are beginnings of log lines. They stop before the port, which differs for each server, and
// the identity line stops before the host as well, because those cases use several host names.
const QString kBroken = QStringLiteral("Certificate chain is broken for URI: https://localhost:");
const QString kExpired = QStringLiteral("Certificate has expired for URI: https://localhost:");
const QString kRootNotFound =
    QStringLiteral("Root certificate not found in the trusted CA certificates for URI: https://localhost:");
const QString kRootFailed = QStringLiteral("Root certificate verification failed for URI: https://localhost:");
const QString kIdentity = QStringLiteral("Server identity validation failed for URI: https://");

// The first name also becomes the common name. An empty list gives the common name "leaf" and no
// alternative names, which is the starting point for the cases about common names and addresses.
CertificateSpec LeafSpec(const QStringList& names = {QStringLiteral("localhost")}) {
    CertificateSpec spec;
    spec.commonName = names.value(0, QStringLiteral("leaf"));
    spec.dnsNames = names;
    spec.keyCertSign = false;
    return spec;
}

// Being an authority and being allowed to sign certificates are two separate settings. Both are on
// here, so a case can turn off one and leave the other as it is.
CertificateSpec AuthoritySpec(const QString& name) {
    CertificateSpec spec;
    spec.commonName = name;
    spec.authority = true;
    spec.keyCertSign = true;
    return spec;
}

class CertificateManagerTest : public HttpTestBed {
protected:
    // Asserts that the request failed in the handshake: the server saw a connection begin, no
    // handshake complete and no request byte, and the log holds `line` once.
    void ExpectRefusedBeforeAnyRequest(const Chain& chain, const QString& line, const QString& path = "/flights",
                                       const QString& host = QStringLiteral("localhost")) {
        // The bundle must be in place before the log is cleared, since loading a bundle can write
        // lines of its own that would mix with those of the request.
        if (chain.bundle) {
            UseBundle(TestPki::Bundle({*chain.bundle}));
        }
        const auto server = TestHttpServer::Https(chain.leaf, chain.rest);
        log_.Clear();
        const auto outcome = Get(server->Url(path, host));
        const auto error = outcome.ErrorAs<HttpRequestException>();
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->Type(), HttpRequestException::ExceptionType::UNEXPECTED_ERROR);
        // At least one begun handshake proves that the client did reach the server, so the zeros
        // below mean a refusal and not a connection that never happened.
        EXPECT_GE(server->HandshakesStarted(), 1);
        EXPECT_EQ(server->HandshakesCompleted(), 0);
        EXPECT_EQ(server->RequestCount(), 0u);
        // Exactly one line is expected; if the count is off, the whole log is printed with the
        // failure.
        EXPECT_EQ(log_.Matching(line).size(), 1u) << log_.All().toStdString();
        // Later cases in the same test rely on the test bed's own root being the bundle again.
        UseBundle(TestPki::Bundle({root_}));
    }

    // Counterpart of the refusing helper: one reply with status 200 and one request seen by the
    // server. It never changes the bundle, so each chain given to it must lead to the test bed's
    // root.
    void ExpectTrusted(const Chain& chain, const QString& host = QStringLiteral("localhost")) {
        const auto server = TestHttpServer::Https(chain.leaf, chain.rest);
        // A closed connection lets the server stop at once.
        const auto outcome = Get(server->Url(QStringLiteral("/flights"), host),
                                 std::make_shared<net::HttpHeaders>(net::HttpHeaders{{"Connection", "close"}}));
        ASSERT_EQ(outcome.values.size(), 1u) << log_.All().toStdString();
        EXPECT_EQ(outcome.values[0].statusCode, 200);
        EXPECT_EQ(server->RequestCount(), 1u);
    }

    // Issues from the intermediate, so a chain made with this leaf also has to send the
    // intermediate, or the path to the root has a gap.
    TestIdentity Leaf(const QStringList& names = {QStringLiteral("localhost")}) {
        return TestPki::IssueLeaf(intermediate_, names);
    }
};

TEST_F(CertificateManagerTest, TrustsGoodChainsInTheOrderTheServerSendsThem) {
    ExpectTrusted({Leaf(), {intermediate_}});
    // Only the leaf, issued straight by a bundled authority.
    ExpectTrusted({TestPki::IssueLeaf(root_, {QStringLiteral("localhost")}), {}});
    // A chain that ends in the bundled authority itself.
    ExpectTrusted({Leaf(), {intermediate_, root_}});
    // Two intermediates, sent top first and with the root between them: the path is built anyway.
    const TestIdentity lower = TestPki::IssueAuthority(intermediate_, QStringLiteral("Varnholm Test Lower"));
    // The server sends leaf, root, intermediate, lower, while the path runs leaf, lower,
    // intermediate, root. Taking the certificates in the order they arrive would fail here.
    ExpectTrusted({TestPki::IssueLeaf(lower, {QStringLiteral("localhost")}), {root_, intermediate_, lower}});
    // A wildcard over a whole label; the name resolves to the loopback address by itself.
    ExpectTrusted({Leaf({QStringLiteral("*.varnholm.localhost")}), {intermediate_}},
                  QStringLiteral("api.varnholm.localhost"));
    // The common name counts when there is no alternative name at all.
    CertificateSpec commonNameOnly = LeafSpec({});
    commonNameOnly.commonName = QStringLiteral("localhost");
    ExpectTrusted({TestPki::Issue(intermediate_, commonNameOnly), {intermediate_}});
    // An address as the host: matched against the address entries.
    CertificateSpec addressed = LeafSpec({});
    // The common name is deliberately not the address, so only the address entry can make this
    // chain pass.
    addressed.commonName = QStringLiteral("Varnholm Backend");
    addressed.ipAddresses = {QStringLiteral("127.0.0.1")};
    ExpectTrusted({TestPki::Issue(intermediate_, addressed), {intermediate_}}, QStringLiteral("127.0.0.1"));
}

// Each certificate below differs from a good one in one point, so a refusal can be put down to
// that point. The expected log line matters as much as the refusal: it shows that the chain failed
// at the intended check and not at another one by accident.
TEST_F(CertificateManagerTest, RefusesEveryForgedOrBrokenChainBeforeAnyRequestByte) {
    // This root is never put into a bundle. Chains below it are sound in themselves and fail only
    // because nothing known stands at their top.
    const TestIdentity stranger = TestPki::CreateRoot(QStringLiteral("Stranger Root"));
    const TestIdentity strangerIntermediate =
        TestPki::IssueAuthority(stranger, QStringLiteral("Stranger Intermediate"));
    // Given in place of the issuer's key when signing: the certificate then names the right
    // issuer, but its signature does not match that issuer's public key.
    const auto forgingKey = TestPki::NewKey();
    const QDateTime now = QDateTime::currentDateTimeUtc();

    CertificateSpec expired = LeafSpec();
    // The validity ran from 30 days ago until yesterday, so the certificate was once valid and is
    // refused only for its end date.
    expired.notBefore = now.addDays(-30);
    expired.notAfter = now.addDays(-1);

    const TestIdentity nonAuthority = TestPki::Issue(intermediate_, LeafSpec({QStringLiteral("api.example")}));

    CertificateSpec signaturesOnly = AuthoritySpec(QStringLiteral("Signatures Only"));
    // Still marked as an authority; only the key usage forbids signing certificates.
    signaturesOnly.keyCertSign = false;
    const TestIdentity noCertSign = TestPki::Issue(intermediate_, signaturesOnly);

    CertificateSpec noDeeper = AuthoritySpec(QStringLiteral("No Deeper"));
    // A path length of 0 allows leaves directly below this authority but no further authority. The
    // chain root, limited, belowLimited, leaf has one authority too many.
    noDeeper.pathLength = 0;
    const TestIdentity limited = TestPki::Issue(root_, noDeeper);
    const TestIdentity belowLimited = TestPki::IssueAuthority(limited, QStringLiteral("Below Limit"));

    CertificateSpec excludesHost = AuthoritySpec(QStringLiteral("Elsewhere Only"));
    // The leaf below this authority does name localhost, so the host check alone would let it
    // pass; the exclusion has to be honoured while the chain is checked.
    excludesHost.extensions = {QStringLiteral("nameConstraints=critical,excluded;DNS:localhost")};
    const TestIdentity constrained = TestPki::Issue(root_, excludesHost);

    CertificateSpec clientOnly = LeafSpec();
    clientOnly.extensions = {QStringLiteral("extendedKeyUsage=clientAuth")};

    CertificateSpec unknownCritical = LeafSpec();
    // A verifier must refuse a critical extension it does not know. The length is given explicitly
    // because the value contains a zero byte, at which a plain C string would end.
    unknownCritical.rawExtensions = {RawExtension{"1.3.6.1.4.1.99999.1", true, QByteArray("\x05\x00", 2)}};

    CertificateSpec expiredRootSpec = AuthoritySpec(QStringLiteral("Expired Root"));
    expiredRootSpec.notBefore = now.addYears(-2);
    expiredRootSpec.notAfter = now.addDays(-1);
    const TestIdentity expiredRoot = TestPki::SelfSigned(expiredRootSpec);

    // Self-signed and placed in the bundle for its case, but not marked as an authority.
    CertificateSpec plainRootSpec = LeafSpec({});
    plainRootSpec.commonName = QStringLiteral("Plain Root");
    const TestIdentity plainRoot = TestPki::SelfSigned(plainRootSpec);

    CertificateSpec signingLeaf = LeafSpec();
    // Otherwise an ordinary leaf: a server certificate that may also sign certificates is refused.
    signingLeaf.keyCertSign = true;

    CertificateSpec versionOne = AuthoritySpec(QStringLiteral("Version One"));
    // Version 1 certificates have no extensions, so nothing in them can state that they are an
    // authority.
    versionOne.version = 1;
    const TestIdentity oldAuthority = TestPki::Issue(root_, versionOne);

    // As soon as alternative names exist, the common name no longer counts, even when it equals
    // the host.
    CertificateSpec commonNameBesideNames = LeafSpec({QStringLiteral("other.example")});
    commonNameBesideNames.commonName = QStringLiteral("localhost");

    // A name extension whose value is not a list of names: it must not read as "no names".
    CertificateSpec unreadableNames = LeafSpec({});
    unreadableNames.commonName = QStringLiteral("localhost");
    unreadableNames.rawExtensions = {RawExtension{"2.5.29.17", false, QByteArray("\x30\x03\x82\x01", 4)}};

    // The chain is a function, so the certificates made inside it are issued only when the case
    // runs. The lambdas capture by reference and must be called while the specifications above are
    // still in scope, as the loop at the end does.
    struct Case {
        const char* name;
        std::function<Chain()> chain;
        QString line;
        QString host = QStringLiteral("localhost");
    };
    const std::vector<Case> cases = {
        {"unknown authority",
         [&] {
             return Chain{TestPki::IssueLeaf(strangerIntermediate, {"localhost"}), {strangerIntermediate}};
         },
         kRootNotFound},
        {"self-signed leaf",
         [&] {
             // The name fits the host and the signature fits its own key, yet the certificate is
             // its own issuer and is not in the bundle.
             return Chain{TestPki::CreateRoot(QStringLiteral("localhost")), {}};
         },
         kRootNotFound},
        {"root that is no authority",
         [&] {
             // The third member puts the plain root into the bundle. Being there is not enough: it
             // is reported as not found because it is no authority.
             return Chain{TestPki::IssueLeaf(plainRoot, {"localhost"}), {}, plainRoot};
         },
         kRootNotFound},
        {"expired root",
         [&] {
             return Chain{TestPki::IssueLeaf(expiredRoot, {"localhost"}), {}, expiredRoot};
         },
         kExpired},
        {"expired leaf",
         [&] {
             return Chain{TestPki::Issue(intermediate_, expired), {intermediate_}};
         },
         kExpired},
        {"expired leaf sent alone",
         [&] {
             // Issued straight by the root with nothing else sent, so the expiry must be noticed
             // even when the chain has a single certificate.
             return Chain{TestPki::Issue(root_, expired), {}};
         },
         kExpired},
        {"forged leaf",
         [&] {
             return Chain{TestPki::Issue(intermediate_, LeafSpec(), forgingKey.get()), {intermediate_}};
         },
         kBroken},
        {"forged intermediate",
         [&] {
             const TestIdentity forged =
                 TestPki::Issue(root_, AuthoritySpec(QStringLiteral("Forged Intermediate")), forgingKey.get());
             // The leaf is correctly signed by the forged intermediate. The fault appears only at
             // the step up to the bundled root, hence the line about the root and not the one
             // about a broken chain.
             return Chain{TestPki::IssueLeaf(forged, {"localhost"}), {forged}};
         },
         kRootFailed},
        {"leaf signed by a non-authority",
         [&] {
             return Chain{TestPki::IssueLeaf(nonAuthority, {"localhost"}), {nonAuthority, intermediate_}};
         },
         kBroken},
        {"authority whose key usage forbids signing certificates",
         [&] {
             return Chain{TestPki::IssueLeaf(noCertSign, {"localhost"}), {noCertSign, intermediate_}};
         },
         kBroken},
        {"path length exceeded",
         [&] {
             return Chain{TestPki::IssueLeaf(belowLimited, {"localhost"}), {belowLimited, limited}};
         },
         kBroken},
        {"version 1 certificate as an authority",
         [&] {
             return Chain{TestPki::IssueLeaf(oldAuthority, {"localhost"}), {oldAuthority}};
         },
         kBroken},
        {"name constraints exclude the host",
         [&] {
             return Chain{TestPki::IssueLeaf(constrained, {"localhost"}), {constrained}};
         },
         kBroken},
        {"leaf for clients only",
         [&] {
             return Chain{TestPki::Issue(intermediate_, clientOnly), {intermediate_}};
         },
         kBroken},
        {"unknown critical extension",
         [&] {
             return Chain{TestPki::Issue(intermediate_, unknownCritical), {intermediate_}};
         },
         kBroken},
        {"leaf that may sign certificates",
         [&] {
             return Chain{TestPki::Issue(intermediate_, signingLeaf), {intermediate_}};
         },
         kBroken},
        {"wrong host",
         [&] {
             return Chain{Leaf({QStringLiteral("backend.example")}), {intermediate_}};
         },
         kIdentity},
        {"common name beside alternative names",
         [&] {
             return Chain{TestPki::Issue(intermediate_, commonNameBesideNames), {intermediate_}};
         },
         kIdentity},
        {"unreadable alternative names",
         [&] {
             // Reported as a broken chain, not as a wrong identity: falling back to the common
             // name would have accepted this certificate, since that name is localhost.
             return Chain{TestPki::Issue(intermediate_, unreadableNames), {intermediate_}};
         },
         kBroken},
        {"wildcard over a single label",
         [&] {
             // Only one label follows the asterisk, which is too broad to be accepted, whereas
             // "*.varnholm.localhost" has two and passes in the test above.
             return Chain{Leaf({QStringLiteral("*.localhost")}), {intermediate_}};
         },
         kIdentity, QStringLiteral("api.localhost")},
        {"wildcard inside a label",
         [&] {
             return Chain{Leaf({QStringLiteral("ap*.varnholm.localhost")}), {intermediate_}};
         },
         kIdentity, QStringLiteral("api.varnholm.localhost")},
        {"wildcard below the leftmost label",
         [&] {
             return Chain{Leaf({QStringLiteral("api.*.localhost")}), {intermediate_}};
         },
         kIdentity, QStringLiteral("api.varnholm.localhost")},
        {"wildcard over two labels",
         [&] {
             // An asterisk stands for exactly one label, and "a.b" would need it to cover two.
             return Chain{Leaf({QStringLiteral("*.varnholm.localhost")}), {intermediate_}};
         },
         kIdentity, QStringLiteral("a.b.varnholm.localhost")},
        {"address against a name entry",
         [&] {
             // The address is written as a DNS name here. For an address as host only address
             // entries count, so the equal text does not help.
             return Chain{Leaf({QStringLiteral("127.0.0.1")}), {intermediate_}};
         },
         kIdentity, QStringLiteral("127.0.0.1")},
    };
    for (const Case& c : cases) {
        // The cases share one loop, so the trace adds the name of the case to each failure
        // message.
        SCOPED_TRACE(c.name);
        ExpectRefusedBeforeAnyRequest(c.chain(), c.line, QStringLiteral("/flights"), c.host);
    }
}

TEST_F(CertificateManagerTest, AnEmptyBundleTrustsNothing) {
    // Text that holds no certificate leaves nothing to trust. That must lead to refusals, not to
    // unchecked connections.
    UseBundle(QByteArray("not a certificate"));
    EXPECT_EQ(
        log_.Matching(QStringLiteral("CertificateManager Initialize: Failed to initialize certificate stores")).size(),
        1u);
    // This chain passes with the usual bundle, so the refusal below comes from the bundle alone.
    const auto server = TestHttpServer::Https(Leaf(), {intermediate_});
    ASSERT_TRUE(Get(server->Url(QStringLiteral("/flights"))).ErrorAs<HttpRequestException>().has_value());
    EXPECT_EQ(log_.Matching(kRootNotFound).size(), 1u);
    EXPECT_EQ(server->RequestCount(), 0u);
}

TEST_F(CertificateManagerTest, RefusalLinesMaskTheDeviceIdentifier) {
    const QString device = QStringLiteral("3f2504e0-4f89-11d3-9a0c-0305e82c3301");
    const TestIdentity stranger = TestPki::CreateRoot(QStringLiteral("Stranger Root"));
    // The refusal line contains the request path, and the path contains the identifier. The
    // expected line shows it with each character starred and the hyphens kept, 8-4-4-4-12, and
    // ends before the flight tag's value, which is not compared.
    ExpectRefusedBeforeAnyRequest({TestPki::IssueLeaf(stranger, {"localhost"}), {}},
                                  QStringLiteral("/myflightsAnonymous/********-****-****-****-************?flightTag="),
                                  QStringLiteral("/myflightsAnonymous/") + device + QStringLiteral("?flightTag=AY123"));
    // Searches the whole log in either letter case, so no other line may carry the identifier.
    EXPECT_FALSE(log_.All().contains(device, Qt::CaseInsensitive));
}

}  // namespace
}  // namespace varnholm
