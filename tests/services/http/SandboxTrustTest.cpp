#include "platform/net/HttpClient.h"
#include "platform/time/Clock.h"
#include "services/http/CertificateManager.h"
#include "services/http/HTTPUtils.h"
#include "services/http/HttpRequestException.h"
#include "tests/support/LogCapture.h"
#include "tests/support/WaitFor.h"
#include "tests/tools/sandbox/SandboxClient.h"
#include "tools/sandbox/Sandbox.h"

#include <gtest/gtest.h>

namespace varnholm {
namespace {

using sandbox::Sandbox;
using sandbox::ServerIdentity;
using sandbox::testing::SandboxClient;

// The app's own HTTP stack against the sandbox, trusting only the authority the sandbox wrote.
class SandboxConnection {
public:
    explicit SandboxConnection(const Sandbox& sandbox, const ManualClock& clock,
                               std::shared_ptr<CertificateManager> certificates = nullptr)
        : client_(std::make_shared<net::HttpClient>()),
          certificates_(certificates
                            ? std::move(certificates)
                            : std::make_shared<CertificateManager>(sandbox.AuthorityPem(), client_->Sender(), clock)),
          http_(client_, certificates_),
          url_(sandbox.BackendUrl().toString() + QStringLiteral("time/utc")) {}

    /// The status of GET time/utc, or 0 when the request failed below HTTP.
    int ServerTimeStatus() {
        auto headers = std::make_shared<net::HttpHeaders>(
            net::HttpHeaders{{"Content-Type", "application/json"}, {"Accept-Language", "en"}});
        std::optional<int> status;
        rx::Disposable subscription =
            http_.GETRequestAsObservable(url_, headers, HTTPUtils::RequestSecurityLevel::SSL_VALIDATION)
                .Subscribe([&](const net::HttpResponse& response) { status = response.statusCode; },
                           [&](rx::Error error) {
                               try {
                                   std::rethrow_exception(error);
                               } catch (const HttpRequestException& e) {
                                   EXPECT_EQ(e.Type(), HttpRequestException::ExceptionType::UNEXPECTED_ERROR);
                               }
                               status = 0;
                           });
        EXPECT_TRUE(test::WaitFor([&] { return status.has_value(); }));
        return status.value_or(-1);
    }

    const std::shared_ptr<CertificateManager>& Certificates() const { return certificates_; }

private:
    std::shared_ptr<net::HttpClient> client_;
    std::shared_ptr<CertificateManager> certificates_;
    HTTPUtils http_;
    QString url_;
};

Sandbox::Options Options(ServerIdentity identity) {
    Sandbox::Options options = sandbox::testing::TestOptions();
    options.serverIdentity = identity;
    return options;
}

// Every chain the sandbox can present, judged twice: by OpenSSL's own verifier as a reference, which
// shows that the sandbox presents the chain asked for, and by the app's stack. Only the two good
// chains pass either, and a broken one is refused before a request reaches the sandbox.
TEST(SandboxTrustTest, TheAppAndOpenSslTrustExactlyTheSandboxsGoodChains) {
    const test::LogCapture quiet;
    const ManualClock clock;
    struct Case {
        const char* name;
        ServerIdentity identity;
        bool trusted;
    };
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
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sandbox sandbox(Options(c.identity));
        SandboxClient reference(sandbox);
        EXPECT_EQ(reference.Get("time/utc").status, c.trusted ? 200 : 0);
        SandboxConnection connection(sandbox, clock);
        EXPECT_EQ(connection.ServerTimeStatus(), c.trusted ? 200 : 0);
        EXPECT_EQ(sandbox.Count("GET", "time/utc"), c.trusted ? 2 : 0);
        EXPECT_TRUE(sandbox.Faults().empty());
    }
}

TEST(SandboxTrustTest, ARevokedServerIsRefusedOnceTheSignedListHasArrived) {
    const test::LogCapture log;
    const ManualClock clock;
    Sandbox sandbox(Options(ServerIdentity::Revoked));
    SandboxConnection first(sandbox, clock);
    // Revocation fails soft: the first handshake goes through and fetches the list.
    EXPECT_EQ(first.ServerTimeStatus(), 200);
    ASSERT_TRUE(test::WaitFor([&] { return !first.Certificates()->CurrentCRLRequest().has_value(); }));

    // A new connection shows the chain again and is refused before its request.
    SandboxConnection second(sandbox, clock, first.Certificates());
    EXPECT_EQ(second.ServerTimeStatus(), 0);
    EXPECT_EQ(sandbox.Count("GET", "time/utc"), 1);
    EXPECT_EQ(log.Matching(QStringLiteral("Certificate is revoked for URI: https://localhost:")).size(), 1u)
        << log.All().toStdString();
}

}  // namespace
}  // namespace varnholm
