/*
 * Runs HTTPS fetches against local servers whose leaf certificates name a revocation list, and
 * checks when that list makes a later fetch fail. A second, plain HTTP server hands out the list
 * from bytes that the fixture shares with the server's threads under a mutex. The usual path is to
 * publish a list, fetch once, which passes and starts the download, wait until no download is
 * current, then fetch again to see what the list changed. Holding the list server's replies
 * freezes a download, so that its state can be looked at.
 */
#include "services/http/HttpRequestException.h"
#include "tests/services/http/HttpTestBed.h"

namespace varnholm {
namespace {

using test::TestHttpServer;
using test::TestIdentity;
using test::TestPki;
using test::WaitFor;

class CertificateRevocationTest : public HttpTestBed {
protected:
    // lists_ is declared first and so is set before listMutex_ and list_ exist. The handler that
    // uses both is therefore installed in the body, when all members have been built.
    CertificateRevocationTest() : lists_(&AddServer(TestHttpServer::Http())) {
        lists_->Handle([this](const httplib::Request&, httplib::Response& response) {
            const std::lock_guard lock(listMutex_);
            response.set_content(list_.toStdString(), "application/pkix-crl");
        });
    }

    QString ListUrl() const { return lists_->Url(QStringLiteral("/intermediate.crl")); }

    // Takes the same lock as the handler, which runs on a server thread. Downloads answered from
    // here on get the new bytes; a list already downloaded does not change.
    void Serve(const QByteArray& list) {
        const std::lock_guard lock(listMutex_);
        list_ = list;
    }

    // Every request closes its connection, so each one goes through a handshake of its own.
    static HTTPUtils::Headers Closing() {
        // On a reused connection no certificate would be checked, and a second Fetch would say
        // nothing about a list that arrived after the first.
        return std::make_shared<net::HttpHeaders>(net::HttpHeaders{{"Connection", "close"}});
    }
    Outcome<net::HttpResponse> Fetch(const TestHttpServer& server) {
        return Get(server.Url(QStringLiteral("/flights")), Closing());
    }

    // Waits for the current download to end, whether or not its list was accepted. Call it after a
    // fetch: with no download begun there is no current request either, and it returns at once.
    bool DownloadsDone() {
        return WaitFor([this] { return !certificates_->CurrentCRLRequest().has_value(); });
    }

    TestHttpServer* lists_;
    std::mutex listMutex_;
    QByteArray list_;
};

TEST_F(CertificateRevocationTest, ARevokedLeafIsRefusedOnceItsListHasArrived) {
    const TestIdentity leaf = TestPki::IssueLeaf(intermediate_, {"localhost"}, {ListUrl()});
    Serve(TestPki::Crl(intermediate_, {leaf}, QDateTime::currentDateTimeUtc().addDays(1)));
    const auto server = TestHttpServer::Https(leaf, {intermediate_});
    // Keeps the list from arriving before both handshakes are over; otherwise the second could
    // already be refused.
    lists_->HoldReplies();

    // Two handshakes at the same moment: both pass, and only one download starts.
    const auto first =
        http_->GETRequestAsObservable(server->Url("/a"), Closing(), HTTPUtils::RequestSecurityLevel::SSL_VALIDATION);
    int answered = 0;
    rx::Disposable a = first.Subscribe([&](const net::HttpResponse&) { ++answered; });
    rx::Disposable b = first.Subscribe([&](const net::HttpResponse&) { ++answered; });
    // Both answers come while the list is still held, so a handshake does not wait for the
    // download it starts.
    ASSERT_TRUE(WaitFor([&] { return answered == 2; }));
    EXPECT_EQ(server->HandshakesCompleted(), 2);
    EXPECT_EQ(certificates_->CurrentCRLRequest(), ListUrl());
    // The client names its download before the list server has seen the request, so the count
    // needs a wait.
    ASSERT_TRUE(WaitFor([&] { return lists_->RequestCount() == 1; }));
    lists_->ReleaseReplies();
    ASSERT_TRUE(DownloadsDone());

    // Drops the lines of the first two requests, so the single match below belongs to the refused
    // fetch.
    log_.Clear();
    const auto refused = Fetch(*server);
    ASSERT_TRUE(refused.ErrorAs<HttpRequestException>().has_value());
    EXPECT_EQ(log_.Matching(QStringLiteral("Certificate is revoked for URI: https://localhost:")).size(), 1u);
    // Still the two requests from before: the client broke off the third handshake, so no request
    // followed.
    EXPECT_EQ(server->RequestCount(), 2u);
    EXPECT_EQ(server->HandshakesCompleted(), 2);
    // The refusal came from the list already held, without a second download.
    EXPECT_EQ(lists_->RequestCount(), 1u);
}

// The server sends the leaf without its issuer. The list's signature can then be checked only with
// the root from the client's own bundle.
TEST_F(CertificateRevocationTest, ALeafSentAloneIsAskedAboutWithTheBundledIssuer) {
    const TestIdentity leaf = TestPki::IssueLeaf(root_, {"localhost"}, {ListUrl()});
    Serve(TestPki::Crl(root_, {leaf}, QDateTime::currentDateTimeUtc().addDays(1)));
    const auto server = TestHttpServer::Https(leaf);
    ASSERT_EQ(Fetch(*server).values.size(), 1u);
    ASSERT_TRUE(DownloadsDone());
    ASSERT_TRUE(Fetch(*server).ErrorAs<HttpRequestException>().has_value());
    EXPECT_EQ(server->RequestCount(), 1u);
    EXPECT_EQ(log_.Matching(QStringLiteral("Certificate is revoked for URI: https://localhost:")).size(), 1u);
}

// Each case serves one list and fetches twice. Both fetches must pass, even where the list names
// the leaf as revoked, and the download count tells whether the list was kept.
TEST_F(CertificateRevocationTest, ListsThatDoNotHoldAreNotBelieved) {
    const auto otherKey = TestPki::NewKey();
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QDateTime tomorrow = now.addDays(1);
    test::CertificateSpec certificatesOnly;
    certificatesOnly.commonName = QStringLiteral("Certificates Only");
    certificatesOnly.authority = true;
    // The key usage allows signing certificates but not revocation lists, so this authority's
    // leaves are fine while its lists are not.
    certificatesOnly.extensions = {QStringLiteral("keyUsage=critical,keyCertSign")};
    const TestIdentity noListSigning = TestPki::Issue(root_, certificatesOnly);
    test::CrlSpec unknownCritical;
    unknownCritical.nextUpdate = tomorrow;
    unknownCritical.unknownCriticalExtension = true;
    // Starts tomorrow and ends the day after, so it fails for being too early and not for being
    // outdated.
    test::CrlSpec issuedTomorrow;
    issuedTomorrow.nextUpdate = now.addDays(2);
    issuedTomorrow.lastUpdate = tomorrow;
    struct Case {
        const char* name;
        std::function<QByteArray(const TestIdentity& issuer, const TestIdentity& leaf)> list;
        // Text expected in the log; when empty, the log is not checked.
        QString line;
        // True when the second fetch must start another download because the first list was not
        // kept.
        bool fetchedAgain;
        // How far the clock moves between the fetches. The outdated case moves it 48 hours, past a
        // next update that lies 24 hours ahead.
        std::chrono::hours later{0};
        // Null stands for the fixture's intermediate.
        const TestIdentity* issuer = nullptr;
    };
    const std::vector<Case> cases = {
        {"signed with another key",
         [&](const TestIdentity& issuer, const TestIdentity& leaf) {
             // The list carries the right issuer name, but its signature is made with a key that
             // the issuer's certificate does not hold.
             return TestPki::Crl(issuer, {leaf}, tomorrow, otherKey.get());
         },
         QStringLiteral("is not trusted, it is not signed by the certificate's issuer - ignored"), true},
        {"issued by another authority",
         [&](const TestIdentity&, const TestIdentity& leaf) { return TestPki::Crl(root_, {leaf}, tomorrow); },
         QStringLiteral("is not trusted, it is issued by another authority - ignored"), true},
        {"from an issuer that may not sign lists",
         [&](const TestIdentity& issuer, const TestIdentity& leaf) { return TestPki::Crl(issuer, {leaf}, tomorrow); },
         QStringLiteral("is not trusted, its issuer may not sign revocation lists - ignored"), true,
         std::chrono::hours(0), &noListSigning},
        {"with a critical extension that is not understood",
         [&](const TestIdentity& issuer, const TestIdentity& leaf) {
             return TestPki::Crl(issuer, {leaf}, unknownCritical);
         },
         QStringLiteral("is not trusted, it holds a critical extension that is not understood - ignored"), true},
        {"without a next update",
         [&](const TestIdentity& issuer, const TestIdentity& leaf) {
             return TestPki::Crl(issuer, {leaf}, std::nullopt);
         },
         QString(), true},
        {"outdated",
         [&](const TestIdentity& issuer, const TestIdentity& leaf) { return TestPki::Crl(issuer, {leaf}, tomorrow); },
         QString(), true, std::chrono::hours(48)},
        {"issued after now",
         [&](const TestIdentity& issuer, const TestIdentity& leaf) {
             return TestPki::Crl(issuer, {leaf}, issuedTomorrow);
         },
         QString(), true},
        {"not a revocation list",
         [](const TestIdentity&, const TestIdentity&) { return QByteArray("<html>portal</html>"); },
         QStringLiteral("CertificateManager DownloadAndCacheCRL: CRL download from http://localhost:"), true},
        {"naming other certificates",
         [&](const TestIdentity& issuer, const TestIdentity&) {
             // A sound list that names some other leaf. It is kept, so the second fetch needs no
             // new download.
             return TestPki::Crl(issuer, {TestPki::IssueLeaf(issuer, {"other.example"})}, tomorrow);
         },
         QString(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseBundle(TestPki::Bundle({root_}));
        // Undoes the 48 hours that the outdated case added.
        clock_.SetUtcNow(QDateTime::currentDateTimeUtc());
        const TestIdentity& issuer = c.issuer ? *c.issuer : intermediate_;
        const TestIdentity leaf = TestPki::IssueLeaf(issuer, {"localhost"}, {ListUrl()});
        Serve(c.list(issuer, leaf));
        const auto server = TestHttpServer::Https(leaf, {issuer});
        // The list server is shared by the cases, so only the difference from this count belongs
        // to the current one.
        const std::size_t downloads = lists_->RequestCount();
        log_.Clear();
        ASSERT_EQ(Fetch(*server).values.size(), 1u) << log_.All().toStdString();
        ASSERT_TRUE(DownloadsDone());
        clock_.SetUtcNow(QDateTime::currentDateTimeUtc().addSecs(std::chrono::seconds(c.later).count()));

        ASSERT_EQ(Fetch(*server).values.size(), 1u) << log_.All().toStdString();
        EXPECT_EQ(server->RequestCount(), 2u);
        if (!c.line.isEmpty()) {
            EXPECT_FALSE(log_.Matching(c.line).isEmpty()) << log_.All().toStdString();
        }
        // Lets a download started by the second fetch finish, so the count is final and the next
        // case starts with none under way.
        ASSERT_TRUE(DownloadsDone());
        EXPECT_EQ(lists_->RequestCount() - downloads, c.fetchedAgain ? 2u : 1u);
    }
}

// The stranger root is not in the client's bundle, so the chain fails first and the address in its
// leaf must not be contacted.
TEST_F(CertificateRevocationTest, RevocationIsLookedUpOnlyForAnchoredChains) {
    const TestIdentity stranger = TestPki::CreateRoot(QStringLiteral("Stranger Root"));
    const TestIdentity strangerIntermediate =
        TestPki::IssueAuthority(stranger, QStringLiteral("Stranger Intermediate"));
    const TestIdentity leaf = TestPki::IssueLeaf(strangerIntermediate, {"localhost"}, {ListUrl()});
    const auto server = TestHttpServer::Https(leaf, {strangerIntermediate});
    lists_->HoldReplies();
    ASSERT_TRUE(Fetch(*server).ErrorAs<HttpRequestException>().has_value());
    // A download would be under way now, held by the list server.
    EXPECT_FALSE(certificates_->CurrentCRLRequest().has_value());
    EXPECT_EQ(lists_->RequestCount(), 0u);
}

TEST_F(CertificateRevocationTest, OnlyHttpAndHttpsListsAreFetched) {
    // The web address stands first, so starting either of the others after it would show up as the
    // current request.
    const TestIdentity leaf = TestPki::IssueLeaf(
        intermediate_, {"localhost"},
        {ListUrl(), QStringLiteral("file:///etc/passwd"), QStringLiteral("ldap://localhost/cn=crl")});
    const auto server = TestHttpServer::Https(leaf, {intermediate_});
    lists_->HoldReplies();
    ASSERT_EQ(Fetch(*server).values.size(), 1u);
    // The download started last is the web one: the others were never started.
    EXPECT_EQ(certificates_->CurrentCRLRequest(), ListUrl());
    lists_->ReleaseReplies();
    EXPECT_TRUE(DownloadsDone());
}

}  // namespace
}  // namespace varnholm
