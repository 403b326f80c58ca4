#pragma once

#include "platform/net/HttpClient.h"
#include "platform/time/Clock.h"
#include "services/http/CertificateManager.h"
#include "services/http/HTTPUtils.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestHttpServer.h"
#include "tests/support/TestPki.h"
#include "tests/support/WaitFor.h"

#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <optional>

namespace varnholm {

/// How one subscription ended: with its values, or with an error.
template <class T>
struct Outcome {
    std::vector<T> values;
    rx::Error error;
    bool completed = false;
    bool Ended() const { return completed || error != nullptr; }

    template <class E>
    std::optional<E> ErrorAs() const {
        try {
            if (error) {
                std::rethrow_exception(error);
            }
        } catch (const E& e) {
            return e;
        } catch (...) {
        }
        return std::nullopt;
    }
};

/// The app's HTTP stack against test servers: a trusted root and intermediate in the bundle, a
/// server for "localhost" that presents leaf and intermediate, and the real verifier.
class HttpTestBed : public testing::Test {
protected:
    HttpTestBed()
        : root_(test::TestPki::CreateRoot(QStringLiteral("Varnholm Test Root"))),
          intermediate_(test::TestPki::IssueAuthority(root_, QStringLiteral("Varnholm Test Intermediate"))),
          clock_(QDateTime::currentDateTimeUtc()),
          client_(std::make_shared<net::HttpClient>()) {
        UseBundle(test::TestPki::Bundle({root_}));
    }

    void UseBundle(const QByteArray& pem) {
        certificates_ = std::make_shared<CertificateManager>(pem, client_->Sender(), clock_);
        http_ = std::make_shared<HTTPUtils>(client_, certificates_);
    }

    /// Subscribes and runs the event loop until the observable ends.
    template <class T>
    Outcome<T> Run(const rx::Observable<T>& observable) {
        Outcome<T> outcome;
        rx::Disposable subscription =
            observable.Subscribe([&](const T& value) { outcome.values.push_back(value); },
                                 [&](rx::Error error) { outcome.error = error; }, [&] { outcome.completed = true; });
        EXPECT_TRUE(test::WaitFor([&] { return outcome.Ended(); }));
        return outcome;
    }

    /// Starts a server that lives as long as the test; the client closes its connections first,
    /// so the server stops without waiting for idle ones.
    test::TestHttpServer& AddServer(std::unique_ptr<test::TestHttpServer> server) {
        servers_.push_back(std::move(server));
        return *servers_.back();
    }

    Outcome<net::HttpResponse> Get(const QString& url, HTTPUtils::Headers headers = nullptr) {
        return Run(
            http_->GETRequestAsObservable(url, std::move(headers), HTTPUtils::RequestSecurityLevel::SSL_VALIDATION));
    }

    test::TestIdentity root_;
    test::TestIdentity intermediate_;
    ManualClock clock_;
    std::vector<std::unique_ptr<test::TestHttpServer>> servers_;
    std::shared_ptr<net::HttpClient> client_;
    std::shared_ptr<CertificateManager> certificates_;
    std::shared_ptr<HTTPUtils> http_;
    test::LogCapture log_;
};

}  // namespace varnholm
