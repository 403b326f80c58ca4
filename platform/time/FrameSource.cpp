#include "platform/time/FrameSource.h"

#include <vector>

namespace varnholm {

FrameSource::~FrameSource() {
    *alive_ = false;
}

rx::Disposable FrameSource::EachFrame(std::function<void()> action) {
    const std::uint64_t id = nextId_++;
    handlers_.emplace(id, std::make_shared<const std::function<void()>>(std::move(action)));
    OnFrameHandlersChanged();
    return rx::Disposable([this, alive = alive_, id] {
        if (*alive && handlers_.erase(id) > 0) {
            OnFrameHandlersChanged();
        }
    });
}

void FrameSource::RunFrame() {
    ++frameCount_;
    const std::shared_ptr<bool> alive = alive_;
    const std::uint64_t limit = nextId_;
    // Walk by id, not by iterator: a handler may add or remove handlers, or end the source.
    std::uint64_t next = 0;
    while (*alive) {
        const auto found = handlers_.lower_bound(next);
        if (found == handlers_.end() || found->first >= limit) {
            break;
        }
        next = found->first + 1;
        // The handler's own copy keeps it alive even if it removes itself.
        const std::shared_ptr<const std::function<void()>> handler = found->second;
        (*handler)();
    }
}

}  // namespace varnholm
