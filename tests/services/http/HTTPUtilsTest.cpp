/*
 * Sends real requests through HTTPUtils to a local HTTPS server and checks what a subscriber gets.
 * A request is described by an observable and leaves only on Subscribe, once per subscription;
 * values and errors then arrive on the main thread after Subscribe has returned. The tests
 * therefore wait with WaitFor or Run, which let those deliveries happen, before they look at
 * results. What the server recorded shows whether a request was sent and what it held.
 */
#include "services/http/HttpRequestException.h"
#include "services/http/HttpResponseException.h"
#include "tests/services/http/HttpTestBed.h"

#include <QCoreApplication>
#include <QThread>

#include <nlohmann/json.hpp>

#include <atomic>
#include <vector>

namespace varnholm {
namespace {

using Level = HTTPUtils::RequestSecurityLevel;
using Type = HttpRequestException::ExceptionType;
using test::TestHttpServer;
using test::TestPki;
using test::WaitFor;

// The server sends its leaf together with the intermediate, so the client can build the chain up
// to the root. Tests that set no handler use the server's standard answer.
class HTTPUtilsTest : public HttpTestBed {
protected:
    HTTPUtilsTest()
        : server_(
              &AddServer(TestHttpServer::Https(TestPki::IssueLeaf(intermediate_, {"localhost"}), {intermediate_}))) {}

    QString Url(const QString& path) const { return server_->Url(path); }

    TestHttpServer* server_;
};

TEST_F(HTTPUtilsTest, DeliversOnTheMainThreadAndNeverInsideSubscribe) {
    // Stays true until Subscribe has returned, so a callback run from inside it would see true and
    // fail.
    bool subscribing = true;
    bool onMainThread = false;
    // The outer optional tells whether a value was delivered, the inner one is the value read from
    // the reply, which may itself be empty.
    std::optional<std::optional<bool>> value;
    bool completed = false;
    server_->Handle([](const httplib::Request&, httplib::Response& response) {
        response.set_content("true", "text/plain; charset=utf-8");
    });
    rx::Disposable subscription = http_
                                      ->GETRequestAsObservable<std::optional<bool>>(Url("/parking/maintenance"),
                                                                                    Level::SSL_VALIDATION, BoolReply())
                                      .Subscribe(
                                          [&](const std::optional<bool>& result) {
                                              EXPECT_FALSE(subscribing);
                                              onMainThread =
                                                  QThread::currentThread() == QCoreApplication::instance()->thread();
                                              value = result;
                                          },
                                          {}, [&] { completed = true; });
    subscribing = false;
    ASSERT_TRUE(WaitFor([&] { return completed; }));
    EXPECT_TRUE(onMainThread);
    EXPECT_EQ(value, std::optional<bool>(true));
}

// Parsing moves to a worker thread, but the value, the error and the end must still come back on
// the main thread, in that order.
TEST_F(HTTPUtilsTest, AReplyReadOnAWorkerArrivesOnTheMainThreadInItsOrder) {
    server_->Handle([](const httplib::Request& request, httplib::Response& response) {
        response.set_content(request.path == "/broken" ? "[1," : "[1,2,3]", "application/json");
    });
    // Written by the worker and read by the test's thread, hence atomic.
    std::atomic<bool> readOffMain = false;
    ReplyReader<std::vector<int>> reader;
    reader.readOnWorker = true;
    reader.fromJson = [&readOffMain](const QByteArray& json) {
        readOffMain = QThread::currentThread() != QCoreApplication::instance()->thread();
        const auto parsed = nlohmann::json::parse(json.toStdString());
        return parsed.get<std::vector<int>>();
    };
    for (const bool broken : {false, true}) {
        SCOPED_TRACE(broken ? "cut-off reply" : "whole reply");
        // Without the reset, the second round would pass on the result of the first.
        readOffMain = false;
        bool subscribing = true;
        QStringList events;
        rx::Disposable subscription =
            http_
                ->GETRequestAsObservable<std::vector<int>>(Url(broken ? "/broken" : "/list"), Level::SSL_VALIDATION,
                                                           reader)
                .Subscribe(
                    [&](const std::vector<int>& values) {
                        EXPECT_FALSE(subscribing);
                        EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
                        events.push_back(QString::number(values.size()) + " values");
                    },
                    [&](rx::Error error) {
                        EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
                        try {
                            std::rethrow_exception(error);
                        } catch (const HttpResponseException&) {
                            events.push_back("response error");
                        } catch (...) {
                            events.push_back("other error");
                        }
                    },
                    [&] { events.push_back("end"); });
        subscribing = false;
        // Waits for the last event, not the first: "3 values" is still to be followed by "end",
        // while an error ends the sequence by itself.
        ASSERT_TRUE(WaitFor([&] { return !events.empty() && events.back() != "3 values"; }));
        EXPECT_TRUE(readOffMain);
        // The cut-off "[1," fails in the parser on the worker and arrives as a response error,
        // with neither a value before it nor an end after it.
        const QStringList expected = broken ? QStringList{"response error"} : QStringList{"3 values", "end"};
        EXPECT_EQ(events, expected);
        // The count of running reads must drop back to zero after a failed read as well as after a
        // good one.
        EXPECT_EQ(http_->ReadsInFlight(), 0);
    }
}

// The same 401 reply is read both ways: the raw form hands it over as an ordinary value and
// completes, the typed form turns it into an exception.
TEST_F(HTTPUtilsTest, RawRepliesCarryAnyStatusAndTypedOnesFailWithIt) {
    server_->Handle([](const httplib::Request&, httplib::Response& response) {
        response.status = 401;
        response.set_content("{\"access_token\":\"abc.def\"}", "application/json");
    });
    const auto raw = Get(Url("/account/Get"));
    ASSERT_EQ(raw.values.size(), 1u);
    EXPECT_EQ(raw.values[0].statusCode, 401);
    EXPECT_TRUE(raw.completed);

    const auto typed = Run(http_->GETRequestAsObservable<std::optional<bool>>(Url("/account/Get"), nullptr,
                                                                              Level::SSL_VALIDATION, BoolReply()));
    const auto error = typed.ErrorAs<HttpResponseException>();
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->StatusCode, 401);
    // The caller can still get at the whole body here.
    EXPECT_EQ(error->ResponseBody, QStringLiteral("{\"access_token\":\"abc.def\"}"));
    EXPECT_TRUE(error->Message().contains(QStringLiteral("reported an error: Unauthorized.")));
    // The token in the reply stays out of the message, which may be logged.
    EXPECT_FALSE(error->Message().contains(QStringLiteral("abc.def")));
}

TEST_F(HTTPUtilsTest, EachSubscriptionSendsOneRequestAndDisposingOnlyStopsDelivery) {
    const auto observable = http_->GETRequestAsObservable(Url("/time/utc"), Level::SSL_VALIDATION);
    server_->HoldReplies();
    int firstDeliveries = 0;
    rx::Disposable first = observable.Subscribe([&](const net::HttpResponse&) { ++firstDeliveries; });
    // The request must have reached the server before the subscription is dropped; otherwise the
    // test would not show what disposing does to a request under way.
    ASSERT_TRUE(WaitFor([&] { return server_->RequestCount() == 1; }));
    first.Dispose();
    server_->ReleaseReplies();
    // Running a second request to its end also gives the first reply time to arrive, so the zero
    // below is not just a matter of looking too early.
    const auto second = Run(observable);
    EXPECT_EQ(second.values.size(), 1u);
    // The first request was not taken back, and the second subscription sent its own.
    EXPECT_EQ(server_->RequestCount(), 2u);
    EXPECT_EQ(firstDeliveries, 0);
}

// The observable keeps the shared headers and the body callback, not their contents at the time it
// was made. Changes made before Subscribe are therefore sent.
TEST_F(HTTPUtilsTest, HeadersAndBodiesAreReadWhenTheRequestIsSent) {
    auto headers = std::make_shared<net::HttpHeaders>(net::HttpHeaders{{"Content-Type", "application/json"}});
    int serialised = 0;
    QByteArray body = "{\"FlightTag\":\"AY1\"}";
    const auto observable = http_->POSTRequestAsObservable(
        Url("/myflights"),
        [&] {
            ++serialised;
            return body;
        },
        headers, Level::SSL_VALIDATION);
    // Building the observable alone must not call the body callback.
    EXPECT_EQ(serialised, 0);
    // Changes the object that the observable already shares; a copy taken earlier would lack this
    // header.
    headers->Set(QStringLiteral("Accept-Language"), QStringLiteral("fi"));
    body = "{\"FlightTag\":\"AY2\"}";
    ASSERT_EQ(Run(observable).values.size(), 1u);

    const auto received = server_->Requests().back();
    EXPECT_EQ(received.method, QStringLiteral("POST"));
    EXPECT_EQ(received.body, QByteArray("{\"FlightTag\":\"AY2\"}"));
    EXPECT_EQ(received.headers.Value(QStringLiteral("Accept-Language")), QStringLiteral("fi"));
    EXPECT_EQ(received.headers.Value(QStringLiteral("Content-Type")), QStringLiteral("application/json"));
    // A second subscription to the same observable calls the callback again, which brings the
    // count to 2.
    ASSERT_EQ(Run(observable).values.size(), 1u);
    EXPECT_EQ(serialised, 2);
}

// An exception from the body callback does not reach the subscriber. The PUT still goes out, with
// an empty body, and the exception's text appears in one log line.
TEST_F(HTTPUtilsTest, ABodyThatCannotBeMadeIsLoggedAndLeftOut) {
    const auto observable = http_->PUTRequestAsObservable(
        Url("/account/Put"), []() -> QByteArray { throw std::runtime_error("date out of range"); }, nullptr,
        Level::SSL_VALIDATION);
    ASSERT_EQ(Run(observable).values.size(), 1u);
    EXPECT_EQ(server_->Requests().back().method, QStringLiteral("PUT"));
    EXPECT_TRUE(server_->Requests().back().body.isEmpty());
    EXPECT_EQ(
        log_.Matching(QStringLiteral(
                          "HTTPUtils AddRawDataToHttpRequest: Failed to serialize request data, date out of range"))
            .size(),
        1u);
}

TEST_F(HTTPUtilsTest, DeleteSendsNoBody) {
    // The card's number travels in the path, as this call takes no body callback.
    ASSERT_EQ(Run(http_->DELETERequestAsObservable(Url("/payment/DeleteCard/7"), nullptr, Level::SSL_VALIDATION))
                  .values.size(),
              1u);
    EXPECT_EQ(server_->Requests().back().method, QStringLiteral("DELETE"));
    EXPECT_EQ(server_->Requests().back().path, QStringLiteral("/payment/DeleteCard/7"));
}

// With no HTTP reply there is no status to report, so these errors are not response exceptions.
TEST_F(HTTPUtilsTest, FailuresBelowHttpArriveAsRequestExceptions) {
    const test::RefusingPort closed;
    const int closedPort = closed.Port();
    const auto refused =
        Get(QStringLiteral("https://localhost:%1/ping").arg(closedPort)).ErrorAs<HttpRequestException>();
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->Type(), Type::UNEXPECTED_ERROR);
    // Just the start is compared, because the rest is the reason given by the transfer layer.
    EXPECT_TRUE(refused->Message().startsWith(
        QStringLiteral("HTTPUtils HTTPRequestAsObservable: Request to https://localhost:%1/ping finished with "
                       "unexpected error.\n Error message: ")
            .arg(closedPort)));

    bool subscribing = true;
    rx::Error levelError;
    // Level 7 has no name in the enum. The error must come through the error callback after
    // Subscribe has returned, not be thrown at the caller.
    rx::Disposable subscription = http_->GETRequestAsObservable(Url("/"), HTTPUtils::RequestSecurityLevel(7))
                                      .Subscribe([](const net::HttpResponse&) {},
                                                 [&](rx::Error error) {
                                                     EXPECT_FALSE(subscribing);
                                                     levelError = error;
                                                 });
    subscribing = false;
    ASSERT_TRUE(WaitFor([&] { return levelError != nullptr; }));
    try {
        std::rethrow_exception(levelError);
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Request security level 7 not implemented");
    }
    // The first request went to another port and the second was stopped before sending.
    EXPECT_EQ(server_->RequestCount(), 0u);
}

// NO_SSL_VALIDATION leaves out our own certificate check, not the platform's. The platform does
// not know the test root, so the handshake fails, no request is sent, and CertificateManager logs
// nothing.
TEST_F(HTTPUtilsTest, WithoutOurValidationThePlatformChecksApply) {
    const auto outcome = Run(http_->GETRequestAsObservable(Url("/"), Level::NO_SSL_VALIDATION));
    const auto error = outcome.ErrorAs<HttpRequestException>();
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->Type(), Type::UNEXPECTED_ERROR);
    EXPECT_EQ(server_->RequestCount(), 0u);
    EXPECT_TRUE(log_.Matching(QStringLiteral("CertificateManager")).isEmpty());
}

}  // namespace
}  // namespace varnholm
