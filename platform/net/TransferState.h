#pragma once

#include "platform/net/HttpClient.h"

#include <atomic>
#include <functional>
#include <mutex>

namespace varnholm::net::detail {

/// What the caller's handle and the network thread share about one transfer.
struct TransferState {
    std::atomic<bool> delivering{true};
    std::atomic<bool> abortRequested{false};
    // Touched only on the main thread once the transfer is queued.
    HttpClient::Callback onFinished;
    // Wakes the network thread when an abort is asked for; null unless the transfer is running.
    std::function<void()> wake;
    std::mutex wakeMutex;
};

}  // namespace varnholm::net::detail
