/*
 * Runs an HTTP or HTTPS server on a loopback port in a thread of its own, records the requests it
 * serves and answers through a handler that the test can replace. Requests come in on server
 * threads while the test looks on from another, so one mutex guards the records, the handler, the
 * hold flag and the handshake counts. Two small classes at the end keep a port that listens but
 * never answers, and one that does not listen.
 */
#include "tests/support/TestHttpServer.h"

#include <openssl/ssl.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace varnholm::test {
namespace {

// Marks each TLS connection once: 1 when its handshake began, 2 when it completed.
int ConnectionStageIndex() {
    // The index is allotted once for the whole process, even when several connections get here at
    // the same time.
    static const int index = SSL_get_ex_new_index(0, nullptr, nullptr, nullptr, nullptr);
    return index;
}

int ServerIndex() {
    static const int index = SSL_CTX_get_ex_new_index(0, nullptr, nullptr, nullptr, nullptr);
    return index;
}

}  // namespace

std::unique_ptr<TestHttpServer> TestHttpServer::Https(const TestIdentity& leaf,
                                                      const std::vector<TestIdentity>& chain) {
    TestHttpServer* self = nullptr;
    // This setup runs inside the SSLServer constructor, before the TestHttpServer exists. The info
    // callback is therefore static and finds its object later through the context's extra data.
    auto server = std::make_unique<httplib::SSLServer>([&](SSL_CTX& context) {
        SSL_CTX_use_certificate(&context, leaf.certificate.get());
        SSL_CTX_use_PrivateKey(&context, leaf.key.get());
        for (const TestIdentity& extra : chain) {
            // Takes a reference of its own, so the caller's certificate stays owned by `chain`.
            SSL_CTX_add1_chain_cert(&context, extra.certificate.get());
        }
        SSL_CTX_set_info_callback(&context, &TestHttpServer::OnTlsInfo);
        return true;
    });
    auto* context = server->ssl_context();
    std::unique_ptr<TestHttpServer> result(new TestHttpServer(std::move(server), true));
    self = result.get();
    // Must come before Start, since OnTlsInfo skips handshakes on a context that has no server
    // set.
    SSL_CTX_set_ex_data(context, ServerIndex(), self);
    result->Start();
    return result;
}

std::unique_ptr<TestHttpServer> TestHttpServer::Http() {
    std::unique_ptr<TestHttpServer> result(new TestHttpServer(std::make_unique<httplib::Server>(), false));
    result->Start();
    return result;
}

TestHttpServer::TestHttpServer(std::unique_ptr<httplib::Server> server, bool tls)
    : server_(std::move(server)), tls_(tls) {
    const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
        Serve(request, response);
    };
    server_->Get(".*", serve);
    server_->Post(".*", serve);
    server_->Put(".*", serve);
    server_->Delete(".*", serve);
    server_->set_keep_alive_timeout(1);
}

TestHttpServer::~TestHttpServer() {
    // Held replies go first: a server thread still waiting in Serve would not finish, and the join
    // below would hang.
    ReleaseReplies();
    server_->stop();
    // There is no thread to join when Start threw because the bind failed.
    if (thread_.joinable()) {
        thread_.join();
    }
}

void TestHttpServer::Start() {
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) {
        throw std::runtime_error("test server cannot bind");
    }
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // A stop before the accept loop runs would be lost, and the loop would never end.
    while (!server_->is_running()) {
        std::this_thread::yield();
    }
}

void TestHttpServer::Handle(Handler handler) {
    const std::lock_guard lock(mutex_);
    handler_ = std::move(handler);
}

void TestHttpServer::HoldReplies() {
    const std::lock_guard lock(mutex_);
    holding_ = true;
}

void TestHttpServer::ReleaseReplies() {
    {
        // The flag changes under the lock, so a reply cannot check it, find it set and then miss
        // the wake-up.
        const std::lock_guard lock(mutex_);
        holding_ = false;
    }
    released_.notify_all();
}

QString TestHttpServer::Url(const QString& pathAndQuery, const QString& host) const {
    // The path is filled in last, so a percent escape in it, such as %20, is not taken for a place
    // to fill by a later arg.
    return QStringLiteral("%1://%2:%3%4").arg(tls_ ? "https" : "http", host).arg(port_).arg(pathAndQuery);
}

std::vector<TestHttpServer::Received> TestHttpServer::Requests() const {
    const std::lock_guard lock(mutex_);
    return received_;
}

std::size_t TestHttpServer::RequestCount() const {
    const std::lock_guard lock(mutex_);
    return received_.size();
}

int TestHttpServer::HandshakesStarted() const {
    const std::lock_guard lock(mutex_);
    return handshakesStarted_;
}

int TestHttpServer::HandshakesCompleted() const {
    const std::lock_guard lock(mutex_);
    return handshakesCompleted_;
}

void TestHttpServer::Serve(const httplib::Request& request, httplib::Response& response) {
    Received received;
    received.method = QString::fromStdString(request.method);
    received.path = QString::fromStdString(request.path);
    // The query is cut from the raw target and kept as it was sent: "/a?b=1" gives "b=1".
    const std::string::size_type question = request.target.find('?');
    if (question != std::string::npos) {
        received.query = QString::fromStdString(request.target.substr(question + 1));
    }
    for (const auto& [name, value] : request.headers) {
        received.headers.Add(QString::fromStdString(name), QString::fromStdString(value));
    }
    received.body = QByteArray::fromStdString(request.body);
    received.remotePort = request.remote_port;
    Handler handler;
    {
        std::unique_lock lock(mutex_);
        // Recorded before the wait, so that a test can see a request arrive while its reply is
        // held.
        received_.push_back(std::move(received));
        // Copied so that the handler can run without the lock. A handler set during the hold
        // applies to later requests, not to this one.
        handler = handler_;
        released_.wait(lock, [this] { return !holding_; });
    }
    if (handler) {
        handler(request, response);
    } else {
        response.set_content("ok", "text/plain");
    }
}

void TestHttpServer::OnTlsInfo(const SSL* ssl, int where, int) {
    auto* self = static_cast<TestHttpServer*>(SSL_CTX_get_ex_data(SSL_get_SSL_CTX(ssl), ServerIndex()));
    if (!self || !(where & (SSL_CB_HANDSHAKE_START | SSL_CB_HANDSHAKE_DONE))) {
        return;
    }
    auto* connection = const_cast<SSL*>(ssl);
    // The stage is stored in the pointer value itself; a slot not yet set reads as null, which is
    // stage 0.
    const auto stage = reinterpret_cast<std::intptr_t>(SSL_get_ex_data(connection, ConnectionStageIndex()));
    const std::lock_guard lock(self->mutex_);
    // OpenSSL can report a start or an end more than once on one connection. The stage goes 0, 1,
    // 2, so a further start at stage 2 is not counted again.
    if ((where & SSL_CB_HANDSHAKE_START) && stage == 0) {
        ++self->handshakesStarted_;
        SSL_set_ex_data(connection, ConnectionStageIndex(), reinterpret_cast<void*>(std::intptr_t(1)));
    }
    if ((where & SSL_CB_HANDSHAKE_DONE) && stage < 2) {
        ++self->handshakesCompleted_;
        SSL_set_ex_data(connection, ConnectionStageIndex(), reinterpret_cast<void*>(std::intptr_t(2)));
    }
}

namespace {

// A loopback TCP socket on a free port; listening when asked.
int BindLoopback(bool listening, int& port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname reads back which one it was.
    address.sin_port = 0;
    if (socket < 0 || ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        (listening && ::listen(socket, 16) != 0)) {
        throw std::runtime_error("cannot bind a loopback port");
    }
    socklen_t length = sizeof address;
    ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return socket;
}

}  // namespace

SilentListener::SilentListener() {
    // The system completes connections to a listening socket by itself, so a client connects and
    // then hears nothing, as nobody accepts.
    socket_ = BindLoopback(true, port_);
}

SilentListener::~SilentListener() {
    ::close(socket_);
}

RefusingPort::RefusingPort() {
    // Bound but not listening, so connections are refused, while the open socket keeps the port
    // from being handed to another.
    socket_ = BindLoopback(false, port_);
}

RefusingPort::~RefusingPort() {
    ::close(socket_);
}

}  // namespace varnholm::test
