#pragma once

#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"

#include <functional>
#include <memory>

namespace varnholm::net {

namespace detail {
struct TransferState;
}

/// The caller's hold on one transfer. Copies share it; dropping every copy changes nothing.
class HttpTransfer {
public:
    HttpTransfer() = default;
    explicit HttpTransfer(std::shared_ptr<detail::TransferState> state) : state_(std::move(state)) {}

    /// Main thread only. The transfer runs to its end on the wire; its result is dropped and the
    /// callback released at once.
    void StopDelivery();
    /// Any thread. Ends the transfer as soon as the network thread sees it; the callback then
    /// gets `HttpOutcome::Aborted` unless delivery was stopped.
    void Abort();

private:
    std::shared_ptr<detail::TransferState> state_;
};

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

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace varnholm::net
