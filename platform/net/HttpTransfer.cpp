/*
 * Stops or aborts a transfer through its shared state; an empty handle does nothing.
 */
#include "platform/net/HttpTransfer.h"

#include "platform/net/TransferState.h"

namespace varnholm::net {

void HttpTransfer::StopDelivery() {
    if (!state_) {
        return;
    }
    state_->delivering = false;
    state_->onFinished = nullptr;
}

void HttpTransfer::Abort() {
    if (!state_) {
        return;
    }
    // Set first, so that the woken thread finds it.
    state_->abortRequested = true;
    const std::lock_guard lock(state_->wakeMutex);
    if (state_->wake) {
        state_->wake();
    }
}

}  // namespace varnholm::net
