/*
 * Exercises HttpClient against real servers on the local machine, mostly over HTTPS with a
 * certificate chain made for the test. The fixture issues root, intermediate and leaf in turn and
 * starts a server with the last two; Verified builds requests for it, and Fetch sends one and
 * waits for its callback. Certificate checks run on a network thread while results arrive on the
 * main thread, so the recording verifier guards its state with a mutex. Tests that need a transfer
 * to be under way hold the server's replies, wait until the request has been counted, act, and
 * then release them.
 */
#include "platform/net/HttpClient.h"
#include "platform/net/ServerCertificateVerifier.h"
#include "tests/support/TestHttpServer.h"
#include "tests/support/TestPki.h"
#include "tests/support/WaitFor.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>

#include <atomic>
#include <mutex>
#include <optional>

namespace varnholm::net {
namespace {

using test::TestHttpServer;
using test::TestPki;
using test::WaitFor;

// Accepts or refuses every chain, and records what it was shown.
class RecordingVerifier final : public ServerCertificateVerifier {
public:
    explicit RecordingVerifier(bool accept) : accept_(accept) {}

    bool IsValid(const QUrl& serverUri, const std::vector<X509Certificate>& chain) override {
        // The client calls this on its network thread while a test may be reading the results on
        // the main thread, so the members that change are written under the lock.
        const std::lock_guard lock(mutex_);
        ++calls_;
        lastUri_ = serverUri;
        // The list describes the latest chain alone; without clearing, a second handshake would
        // append to the first one's subjects.
        lastChainSubjects_.clear();
        for (const X509Certificate& certificate : chain) {
            lastChainSubjects_.append(certificate.SubjectText());
        }
        // The application object lives on the main thread, so running on a different thread counts
        // as the network thread.
        onNetworkThread_ = QThread::currentThread() != qApp->thread();
        return accept_;
    }

    int Calls() const {
        const std::lock_guard lock(mutex_);
        return calls_;
    }
    // Returns a copy made under the lock, so the caller can index it while a later call replaces
    // the member.
    QStringList LastChainSubjects() const {
        const std::lock_guard lock(mutex_);
        return lastChainSubjects_;
    }
    bool RanOnNetworkThread() const {
        const std::lock_guard lock(mutex_);
        return onNetworkThread_;
    }

private:
    // Fixed at construction, so it needs no lock.
    const bool accept_;
    mutable std::mutex mutex_;
    int calls_ = 0;
    QUrl lastUri_;
    QStringList lastChainSubjects_;
    bool onNetworkThread_ = false;
};

class HttpClientTest : public testing::Test {
protected:
    // Members are initialised in declaration order, and each step here uses earlier ones: the root
    // signs the intermediate, that signs the leaf, and the server presents both. Keep the
    // declarations in this order.
    HttpClientTest()
        : root_(TestPki::CreateRoot(QStringLiteral("Client Test Root"))),
          intermediate_(TestPki::IssueAuthority(root_, QStringLiteral("Client Test Intermediate"))),
          leaf_(TestPki::IssueLeaf(intermediate_, {QStringLiteral("localhost")})),
          server_(TestHttpServer::Https(leaf_, {intermediate_})) {}

    // Sends and waits for the result on the main thread.
    std::optional<HttpResult> Fetch(HttpRequest request) {
        std::optional<HttpResult> result;
        (void)client_.Send(std::move(request), [&](const HttpResult& finished) { result = finished; });
        // A failed wait is reported here but does not end the test, since a function that returns
        // a value cannot use ASSERT. The caller then receives an empty optional and must check it
        // before reading the result.
        EXPECT_TRUE(WaitFor([&] { return result.has_value(); }));
        return result;
    }

    // Attaches the shared accepting verifier. Tests that need a refusal or the platform's own
    // checks replace it on the returned request.
    HttpRequest Verified(const QString& path, HttpMethod method = HttpMethod::Get) {
        HttpRequest request;
        request.method = method;
        request.url = QUrl(server_->Url(path));
        request.verifier = verifier_;
        return request;
    }

    test::TestIdentity root_;
    test::TestIdentity intermediate_;
    test::TestIdentity leaf_;
    std::unique_ptr<TestHttpServer> server_;
    std::shared_ptr<RecordingVerifier> verifier_ = std::make_shared<RecordingVerifier>(true);
    // Declared last and so destroyed first, while the server and the verifier still exist.
    HttpClient client_;
};

TEST_F(HttpClientTest, DeliversTheReplyOnTheMainThreadAfterTheVerifierSawTheChainLeafFirst) {
    server_->Handle([](const httplib::Request&, httplib::Response& response) {
        response.status = 404;
        // The same name is set twice on purpose: both values must arrive, in order, and be found
        // by a lower-case name.
        response.set_header("X-Twice", "one");
        response.set_header("X-Twice", "two");
        response.set_content("missing", "text/plain");
    });
    // Cleared only after Send has returned, so a callback made from within Send would fail the
    // check inside it.
    bool insideSend = true;
    bool onMainThread = false;
    std::optional<HttpResult> result;
    (void)client_.Send(Verified(QStringLiteral("/things?id=7")), [&](const HttpResult& finished) {
        EXPECT_FALSE(insideSend);
        onMainThread = QThread::currentThread() == qApp->thread();
        result = finished;
    });
    insideSend = false;
    ASSERT_TRUE(WaitFor([&] { return result.has_value(); }));

    EXPECT_TRUE(onMainThread);
    // A 404 is still a finished transfer; the outcome tells whether a response arrived, not
    // whether its status was good.
    EXPECT_EQ(result->outcome, HttpOutcome::Finished);
    EXPECT_EQ(result->response.statusCode, 404);
    EXPECT_EQ(result->response.statusMessage, QStringLiteral("Not Found"));
    EXPECT_EQ(result->response.body, QByteArray("missing"));
    EXPECT_EQ(result->response.headers.Values(QStringLiteral("x-twice")), (QStringList{"one", "two"}));
    EXPECT_EQ(verifier_->Calls(), 1);
    EXPECT_TRUE(verifier_->RanOnNetworkThread());
    // The server sends the leaf and the intermediate but not the root, hence two entries. The
    // assertion stops the test before the indexing below if there are fewer.
    ASSERT_EQ(verifier_->LastChainSubjects().size(), 2);
    EXPECT_TRUE(verifier_->LastChainSubjects()[0].contains(QStringLiteral("CN=localhost")));
    EXPECT_TRUE(verifier_->LastChainSubjects()[1].contains(QStringLiteral("CN=Client Test Intermediate")));
    EXPECT_EQ(server_->Requests().at(0).query, QStringLiteral("id=7"));
}

TEST_F(HttpClientTest, SendsEachMethodWithItsHeadersAndBody) {
    struct Case {
        HttpMethod method;
        std::optional<QByteArray> body;
        std::vector<std::pair<QString, QString>> form;
        QString expectedMethod;
        QByteArray expectedBody;
    };
    // A body given to GET must not be sent. Form fields are percent-encoded as UTF-8: in "Ä b&c"
    // the first letter becomes %C3%84, the space %20 and the ampersand %26, so the value cannot be
    // mistaken for a second field.
    const std::vector<Case> cases = {
        {HttpMethod::Get, QByteArray("ignored"), {}, "GET", ""},
        {HttpMethod::Delete, std::nullopt, {}, "DELETE", ""},
        {HttpMethod::Post, QByteArray("{\"a\":1}"), {}, "POST", "{\"a\":1}"},
        {HttpMethod::Post, std::nullopt, {}, "POST", ""},
        {HttpMethod::Put, QByteArray("[1,2]"), {}, "PUT", "[1,2]"},
        {HttpMethod::Post, std::nullopt, {{"name", "Ä b&c"}, {"n", "1"}}, "POST", "name=%C3%84%20b%26c&n=1"},
    };
    for (const Case& c : cases) {
        HttpRequest request = Verified(QStringLiteral("/echo"), c.method);
        request.body = c.body;
        request.formFields = c.form;
        // For a form the header is left unset, to show that the client supplies the form content
        // type itself.
        if (c.form.empty()) {
            request.headers.Set(QStringLiteral("Content-Type"), QStringLiteral("application/json"));
        }
        request.headers.Set(QStringLiteral("Accept-Language"), QStringLiteral("fi"));
        ASSERT_TRUE(Fetch(request).has_value());
        // The server's list grows over the whole loop, so the newest entry belongs to this case.
        const TestHttpServer::Received received = server_->Requests().back();
        SCOPED_TRACE(c.expectedMethod.toStdString());
        EXPECT_EQ(received.method, c.expectedMethod);
        EXPECT_EQ(received.body, c.expectedBody);
        EXPECT_EQ(received.headers.Value(QStringLiteral("Accept-Language")), QStringLiteral("fi"));
        const QString contentType = received.headers.Value(QStringLiteral("Content-Type"));
        EXPECT_EQ(contentType, c.form.empty() ? QStringLiteral("application/json")
                                              : QStringLiteral("application/x-www-form-urlencoded"));
    }
}

TEST_F(HttpClientTest, ReusesOneConnectionAndVerifiesItOnce) {
    for (int i = 0; i < 3; ++i) {
        const auto result = Fetch(Verified(QStringLiteral("/again")));
        ASSERT_TRUE(result && result->outcome == HttpOutcome::Finished);
    }
    const auto requests = server_->Requests();
    ASSERT_EQ(requests.size(), 3u);
    // An equal remote port on the first and third request shows that the connection was kept open.
    // The verifier runs during the handshake, so one handshake also means one call.
    EXPECT_EQ(requests[0].remotePort, requests[2].remotePort);
    EXPECT_EQ(server_->HandshakesCompleted(), 1);
    EXPECT_EQ(verifier_->Calls(), 1);
}

TEST_F(HttpClientTest, ARefusingVerifierEndsTheHandshakeBeforeAnyRequest) {
    HttpRequest request = Verified(QStringLiteral("/secret"), HttpMethod::Post);
    // Takes the place of the fixture's accepting verifier for this request alone.
    request.verifier = std::make_shared<RecordingVerifier>(false);
    request.body = QByteArray("password=hunter2");
    const auto result = Fetch(request);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->outcome, HttpOutcome::Failed);
    EXPECT_FALSE(result->errorMessage.isEmpty());
    EXPECT_GE(server_->HandshakesStarted(), 1);
    EXPECT_EQ(server_->HandshakesCompleted(), 0);
    // With no handshake completed, neither the request nor its body may have reached the server.
    EXPECT_EQ(server_->RequestCount(), 0u);
}

TEST_F(HttpClientTest, WithoutAVerifierThePlatformChecksRefuseAnUnknownAuthority) {
    HttpRequest request = Verified(QStringLiteral("/platform"));
    // Leaves the decision to the platform, which does not know the root made for this test. The
    // fixture's verifier must then stay at zero calls.
    request.verifier = nullptr;
    const auto result = Fetch(request);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->outcome, HttpOutcome::Failed);
    EXPECT_EQ(server_->RequestCount(), 0u);
    EXPECT_EQ(verifier_->Calls(), 0);
}

TEST_F(HttpClientTest, FetchesOverPlainHttpAndHandsOverARedirect) {
    const auto plain = TestHttpServer::Http();
    plain->Handle([](const httplib::Request&, httplib::Response& response) {
        response.status = 302;
        response.set_header("Location", "/elsewhere");
    });
    HttpRequest request;
    request.url = QUrl(plain->Url(QStringLiteral("/picture.png")));
    const auto result = Fetch(request);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->outcome, HttpOutcome::Finished);
    // The redirect is handed over as an ordinary finished response and not followed, which the
    // single counted request confirms.
    EXPECT_EQ(result->response.statusCode, 302);
    EXPECT_EQ(result->response.headers.Value(QStringLiteral("location")), QStringLiteral("/elsewhere"));
    EXPECT_EQ(plain->RequestCount(), 1u);
}

TEST_F(HttpClientTest, RefusesSchemesOtherThanHttpAndHttps) {
    HttpRequest request;
    request.url = QUrl(QStringLiteral("file:///etc/hostname"));
    // The refusal arrives through the callback like other results, so callers have one path for
    // failures.
    const auto result = Fetch(request);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->outcome, HttpOutcome::Failed);
}

TEST_F(HttpClientTest, StoppedDeliveryLetsTheRequestFinishWithoutCallingBack) {
    server_->HoldReplies();
    bool called = false;
    HttpTransfer transfer = client_.Send(Verified(QStringLiteral("/slow")), [&](const HttpResult&) { called = true; });
    // Makes sure the request is on its way before delivery is stopped; the held reply keeps it
    // unfinished until then.
    ASSERT_TRUE(WaitFor([&] { return server_->RequestCount() == 1; }));
    transfer.StopDelivery();
    server_->ReleaseReplies();
    // A later request on the same connection finishes only after the first one did.
    ASSERT_TRUE(Fetch(Verified(QStringLiteral("/after"))).has_value());
    EXPECT_FALSE(called);
}

TEST_F(HttpClientTest, AbortEndsTheTransferWithItsOwnOutcome) {
    server_->HoldReplies();
    std::optional<HttpResult> result;
    HttpTransfer transfer = client_.Send(Verified(QStringLiteral("/slow")), [&](const HttpResult& r) { result = r; });
    ASSERT_TRUE(WaitFor([&] { return server_->RequestCount() == 1; }));
    transfer.Abort();
    ASSERT_TRUE(WaitFor([&] { return result.has_value(); }));
    // Unlike StopDelivery, aborting still calls back, with an outcome distinct from a failure or a
    // time-out.
    EXPECT_EQ(result->outcome, HttpOutcome::Aborted);
    server_->ReleaseReplies();
}

TEST_F(HttpClientTest, TellsAConnectTimeOutFromATimeOutWhileProcessing) {
    const test::SilentListener silent;
    HttpRequest connecting = Verified(QStringLiteral("/"));
    connecting.url = QUrl(QStringLiteral("https://localhost:%1/").arg(silent.Port()));
    // Limits just the connecting phase, while the total limit used further down covers a transfer
    // whose reply is being held.
    connecting.connectTimeout = std::chrono::milliseconds(300);
    const auto neverConnected = Fetch(connecting);
    ASSERT_TRUE(neverConnected);
    EXPECT_EQ(neverConnected->outcome, HttpOutcome::ConnectTimedOut);

    server_->HoldReplies();
    HttpRequest processing = Verified(QStringLiteral("/slow"));
    processing.totalTimeout = std::chrono::milliseconds(1500);
    const auto slow = Fetch(processing);
    // Released before the assertion, which would otherwise leave the test with replies still held.
    server_->ReleaseReplies();
    ASSERT_TRUE(slow);
    EXPECT_EQ(slow->outcome, HttpOutcome::TimedOut);
}

TEST_F(HttpClientTest, AClientDestroyedMidTransferDeliversNothing) {
    server_->HoldReplies();
    // Uses a client of its own, because the fixture's client lives until the test is over.
    auto client = std::make_unique<HttpClient>();
    bool called = false;
    (void)client->Send(Verified(QStringLiteral("/slow")), [&](const HttpResult&) { called = true; });
    ASSERT_TRUE(WaitFor([&] { return server_->RequestCount() == 1; }));
    client.reset();
    server_->ReleaseReplies();
    // The wait is meant to run out: it gives a late callback 100 ms to show up, so a passing run
    // takes that long.
    EXPECT_FALSE(WaitFor([&] { return called; }, std::chrono::milliseconds(100)));
}

}  // namespace
}  // namespace varnholm::net
