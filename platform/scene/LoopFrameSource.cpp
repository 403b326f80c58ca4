/*
 * Holds one EveryFrame subscription on the loop while there are frame handlers, and drops it when
 * none are left.
 */
#include "platform/scene/LoopFrameSource.h"

#include "platform/scene/FrameLoop.h"

namespace varnholm::scene {

LoopFrameSource::LoopFrameSource(FrameLoop& loop) : loop_(loop) {}

LoopFrameSource::~LoopFrameSource() {
    subscription_.Dispose();
}

void LoopFrameSource::OnFrameHandlersChanged() {
    // A second subscription would run the handlers twice per frame.
    if (HasFrameHandlers() && subscription_.IsDisposed()) {
        subscription_ = loop_.EveryFrame([this](const FrameInfo&) { RunFrame(); });
    } else if (!HasFrameHandlers()) {
        subscription_.Dispose();
    }
}

}  // namespace varnholm::scene
