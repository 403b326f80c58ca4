#pragma once

#include "platform/net/HttpHeaders.h"
#include "tests/support/TestPki.h"

#include <QByteArray>
#include <QString>

#include <httplib.h>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace varnholm::test {

/// A small HTTP or HTTPS server on a free loopback port for tests. It logs every request that
/// reached it and, over TLS, counts the handshakes that began and those that completed.
class TestHttpServer {
public:
    struct Received {
        QString method;
        QString path;
        QString query;
        net::HttpHeaders headers;
        QByteArray body;
        int remotePort = 0;
    };
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    /// Serves TLS with `leaf` and the further certificates of `chain` as the presented chain.
    static std::unique_ptr<TestHttpServer> Https(const TestIdentity& leaf, const std::vector<TestIdentity>& chain = {});
    static std::unique_ptr<TestHttpServer> Http();
    ~TestHttpServer();

    /// Answers every request; the default answers 200 with "ok".
    void Handle(Handler handler);
    /// Holds every reply until `ReleaseReplies` (or the server stops).
    void HoldReplies();
    void ReleaseReplies();

    /// An address on this server, by default with the host name "localhost".
    QString Url(const QString& pathAndQuery, const QString& host = QStringLiteral("localhost")) const;
    int Port() const { return port_; }

    std::vector<Received> Requests() const;
    std::size_t RequestCount() const;
    int HandshakesStarted() const;
    int HandshakesCompleted() const;

private:
    explicit TestHttpServer(std::unique_ptr<httplib::Server> server, bool tls);
    void Start();
    void Serve(const httplib::Request& request, httplib::Response& response);
    static void OnTlsInfo(const SSL* ssl, int where, int);

    std::unique_ptr<httplib::Server> server_;
    bool tls_ = false;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::condition_variable released_;
    bool holding_ = false;
    Handler handler_;
    std::vector<Received> received_;
    int handshakesStarted_ = 0;
    int handshakesCompleted_ = 0;
};

/// A loopback port that accepts connections into its backlog and never answers them.
class SilentListener {
public:
    SilentListener();
    ~SilentListener();
    int Port() const { return port_; }

private:
    int socket_ = -1;
    int port_ = 0;
};

/// A loopback port held without listening: every connection to it is refused, and no other
/// server can take it meanwhile.
class RefusingPort {
public:
    RefusingPort();
    ~RefusingPort();
    int Port() const { return port_; }

private:
    int socket_ = -1;
    int port_ = 0;
};

}  // namespace varnholm::test
