#pragma once

#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"
#include "platform/net/HttpTransfer.h"

#include <functional>
#include <memory>
#include <optional>

namespace varnholm::net {

namespace detail {
struct HttpClientCore;
}  // namespace detail

class HttpSender;

/// An HTTP and HTTPS client on libcurl's multi interface, with one network thread of its own that
/// runs every connection and handshake. Connections stay open and are reused per host; a request
/// with a custom verifier never shares a connection or a TLS session with one without. Only the
/// http and https schemes are served, and redirects are handed over, not followed.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResult& result)>;

    /// Starts the network thread. Construct on the main thread: results are delivered there.
    HttpClient();
    /// Stops the network thread and closes every connection; nothing more is delivered.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// Queues a request; callable from any thread, also from inside a verifier. `onFinished` runs
    /// once, on the main thread through a queued call, never inside Send.
    HttpTransfer Send(HttpRequest request, Callback onFinished);

    /// A handle that sends through this client while it lives, for code that may outlive it.
    HttpSender Sender() const;

    /// How many requests were sent and have not yet been delivered or dropped; main thread.
    int Unfinished() const;

private:
    std::shared_ptr<detail::HttpClientCore> impl_;
};

/// Sends through an HttpClient that may already be gone; any thread. Holding one never keeps
/// the client, its thread or its connections alive.
class HttpSender {
public:
    HttpSender() = default;

    /// As HttpClient::Send; nothing when the client has gone or was never given.
    std::optional<HttpTransfer> Send(HttpRequest request, HttpClient::Callback onFinished) const;

private:
    friend class HttpClient;
    explicit HttpSender(std::weak_ptr<detail::HttpClientCore> core) : core_(std::move(core)) {}

    std::weak_ptr<detail::HttpClientCore> core_;
};

}  // namespace varnholm::net
