#pragma once

#include "platform/rx/Disposable.h"
#include "platform/time/FrameSource.h"

namespace varnholm::scene {

class FrameLoop;

/// The scene's frame loop as the tweens' frame source: it asks the loop for frames only while a
/// handler wants them, so a still screen draws nothing.
class LoopFrameSource final : public FrameSource {
public:
    explicit LoopFrameSource(FrameLoop& loop);
    ~LoopFrameSource() override;

protected:
    void OnFrameHandlersChanged() override;

private:
    FrameLoop& loop_;
    rx::Disposable subscription_;
};

}  // namespace varnholm::scene
