#pragma once

#include <memory>

namespace varnholm::net {

namespace detail {
struct TransferState;
}  // namespace detail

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

}  // namespace varnholm::net
