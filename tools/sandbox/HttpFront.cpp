/*
 * Receives HTTP requests on two cpp-httplib servers and sends them through Impl::Dispatch, which
 * builds a Call, applies a planned fault if there is one, asks the router and logs the result. The
 * order of use is construct, BindPlain, BindSecure if TLS is wanted, Start, Stop. Dispatch runs on
 * many worker threads at once, and they share the log, plan, clock and router. Those objects have
 * to outlive the serving, because the handlers reach them by reference or pointer.
 */
#include "tools/sandbox/HttpFront.h"

#include "tools/sandbox/FaultPlan.h"
#include "tools/sandbox/RequestLog.h"
#include "tools/sandbox/SandboxClock.h"

#include <httplib.h>
#include <sys/socket.h>

#include <cctype>
#include <stdexcept>
#include <thread>

namespace varnholm::sandbox {
namespace {

constexpr const char* kControlPrefix = "_sandbox/";
constexpr std::size_t kWorkerThreads = 24;

std::string Lower(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

// Called for each server, so each listener has its own 24 workers, and a delayed or held request
// occupies one for its whole wait. httplib itself turns away bodies above 8 MiB.
void Configure(httplib::Server& server) {
    server.new_task_queue = [] { return new httplib::ThreadPool(kWorkerThreads); };
    server.set_keep_alive_timeout(5);
    // Headers and body go out in separate writes; without this each reply waits for a delayed ack.
    server.set_tcp_nodelay(true);
    server.set_payload_max_length(8 * 1024 * 1024);
}

}  // namespace

// The constructor fills this by position, so the field order has to match its initialiser list.
// secure stays null until BindSecure.
struct HttpFront::Impl {
    Router* router = nullptr;
    RequestLog& log;
    FaultPlan& plan;
    SandboxClock& clock;
    httplib::Server plain;
    std::unique_ptr<httplib::SSLServer> secure;
    std::thread plainThread;
    std::thread secureThread;

    // The pattern matches any path, so unknown paths also reach the router and the log instead of
    // getting httplib's own 404.
    void Serve(httplib::Server& server, Port port) {
        const auto handler = [this, port](const httplib::Request& request, httplib::Response& response) {
            Dispatch(port, request, response);
        };
        const std::string any = "(.*)";
        server.Get(any, handler);
        server.Post(any, handler);
        server.Put(any, handler);
        server.Delete(any, handler);
        server.Patch(any, handler);
        server.Options(any, handler);
    }

    void Dispatch(Port port, const httplib::Request& request, httplib::Response& response) {
        Call call;
        call.method = request.method;
        // The target keeps the path as sent, so that an escaped "/" stays inside its segment.
        std::string target = request.target.empty() ? request.path : request.target;
        // Routes are registered without a leading slash: "/time/utc?x=1" becomes "time/utc?x=1"
        // here and "time/utc" once the query is cut off below.
        if (!target.empty() && target.front() == '/') {
            target.erase(0, 1);
        }
        call.path = target.substr(0, target.find('?'));
        for (const auto& [name, value] : request.params) {
            call.query.emplace(name, value);
        }
        for (const auto& [name, value] : request.headers) {
            call.headers.emplace(Lower(name), value);
        }
        call.body = request.body;
        // Read once, before any injected delay, so the handler and the log entry share the moment
        // of arrival.
        call.now = clock.Now();

        // Control calls skip both the plan and the request log, so setting up a test uses up no
        // injection. The same path on the secure port is an ordinary request.
        const bool control = port == Port::Plain && call.path.rfind(kControlPrefix, 0) == 0;
        const auto route = [&] {
            try {
                return router->Handle(port, call);
            } catch (const std::exception& error) {
                // A slip of the sandbox itself: answered as a server error and recorded, so a test sees it.
                log.AddFault({call.method, call.path, std::string("the sandbox failed: ") + error.what()});
                return Reply::Error(500, "The sandbox failed on this request.");
            }
        };
        Reply reply;
        bool dropped = false;
        if (control) {
            reply = route();
        } else if (auto injection = plan.Take(call.method, call.path)) {
            // Delay and hold come first and combine with what follows. Then a drop wins over a
            // fixed status, and a status over the router; in both cases the router is not asked,
            // so no handler runs. With neither, the real reply is made after the wait and may be
            // damaged.
            if (injection->delay.count() > 0) {
                std::this_thread::sleep_for(injection->delay);
            }
            if (injection->hold) {
                plan.Hold(call.path);
            }
            if (injection->drop) {
                dropped = true;
                Drop(request, response);
            } else if (injection->status > 0) {
                reply.status = injection->status;
                reply.body =
                    injection->body.empty() ? nlohmann::json{{"Message", "injected failure"}}.dump() : injection->body;
                reply.contentType = injection->contentType;
            } else {
                reply = route();
                if (injection->damage) {
                    reply.body = injection->damage(reply.body);
                }
            }
        } else {
            reply = route();
        }

        // Logged before httplib sends the reply, so a client that has its answer can already find
        // the entry. Status 0 marks a dropped connection.
        if (!control) {
            log.Add({call.method, call.path, target, call.headers, call.body, dropped ? 0 : reply.status,
                     port == Port::Secure, call.now});
        }
        if (dropped) {
            return;
        }
        response.status = reply.status;
        for (const auto& [name, value] : reply.headers) {
            response.set_header(name, value);
        }
        if (!reply.body.empty()) {
            response.set_content(reply.body, reply.contentType);
        }
    }

    // On TLS, shutdown leaves the descriptor open for httplib to close. On the plain port the
    // reply promises 1024 bytes and the provider fails at once.
    static void Drop(const httplib::Request& request, httplib::Response& response) {
        if (request.ssl != nullptr) {
            // Cutting the socket under the TLS session: the client sees the connection end, no reply.
            ::shutdown(SSL_get_fd(request.ssl), SHUT_RDWR);
            return;
        }
        // On the plain port the status line goes out, then the body is cut short.
        response.set_content_provider(1024, "text/plain",
                                      [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
    }
};

HttpFront::HttpFront(RequestLog& log, FaultPlan& plan, SandboxClock& clock)
    : impl_(new Impl{nullptr, log, plan, clock, {}, {}, {}, {}}) {
    Configure(impl_->plain);
    impl_->Serve(impl_->plain, Port::Plain);
}

HttpFront::~HttpFront() {
    Stop();
}

int HttpFront::BindPlain() {
    const int port = impl_->plain.bind_to_any_port("127.0.0.1");
    if (port <= 0) {
        throw std::runtime_error("sandbox: cannot bind the plain port");
    }
    return port;
}

int HttpFront::BindSecure(X509* certificate, EVP_PKEY* key, const std::vector<X509*>& chain) {
    // httplib runs this callback inside the SSLServer constructor, so capturing the parameters by
    // reference is enough; returning false makes is_valid fail. OpenSSL takes its own references
    // to the certificate, key and chain, and the caller keeps its own.
    impl_->secure = std::make_unique<httplib::SSLServer>([&](SSL_CTX& context) {
        SSL_CTX_set_min_proto_version(&context, TLS1_2_VERSION);
        SSL_CTX_set_options(&context, SSL_OP_NO_COMPRESSION | SSL_OP_NO_SESSION_RESUMPTION_ON_RENEGOTIATION);
        bool ready = SSL_CTX_use_certificate(&context, certificate) == 1 &&
                     SSL_CTX_use_PrivateKey(&context, key) == 1 && SSL_CTX_check_private_key(&context) == 1;
        for (X509* link : chain) {
            ready = ready && SSL_CTX_add1_chain_cert(&context, link) == 1;
        }
        return ready;
    });
    if (!impl_->secure->is_valid()) {
        throw std::runtime_error("sandbox: cannot set up TLS");
    }
    Configure(*impl_->secure);
    impl_->Serve(*impl_->secure, Port::Secure);
    const int port = impl_->secure->bind_to_any_port("127.0.0.1");
    if (port <= 0) {
        throw std::runtime_error("sandbox: cannot bind the TLS port");
    }
    return port;
}

void HttpFront::Start(Router& router) {
    // Set before the threads start, because a handler dereferences the pointer without a check.
    impl_->router = &router;
    impl_->plainThread = std::thread([this] { impl_->plain.listen_after_bind(); });
    if (impl_->secure) {
        impl_->secureThread = std::thread([this] { impl_->secure->listen_after_bind(); });
    }
    // A stop that came before the listeners ran would be lost and leave their threads waiting.
    while (!impl_->plain.is_running() || (impl_->secure && !impl_->secure->is_running())) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// The plan is shut down first, since a worker still inside plan.Hold would keep the joins below
// waiting. An injected delay is slept to its end, so Stop can last that long. The joinable tests
// let the destructor call this again after an explicit Stop.
void HttpFront::Stop() {
    impl_->plan.Shutdown();
    impl_->plain.stop();
    if (impl_->secure) {
        impl_->secure->stop();
    }
    if (impl_->plainThread.joinable()) {
        impl_->plainThread.join();
    }
    if (impl_->secureThread.joinable()) {
        impl_->secureThread.join();
    }
}

}  // namespace varnholm::sandbox
