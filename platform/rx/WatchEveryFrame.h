#pragma once

#include "platform/rx/detail/Forward.h"
#include "platform/time/FrameSource.h"

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace varnholm::rx {

/// Reads `read()` at once and then at every frame, and emits each value that differs from the one
/// before it: the way to follow a size or position that announces nothing. Bind it to its owner's
/// life with TakeUntil, since `read` usually looks at that owner.
template <class Read>
auto WatchEveryFrame(FrameSource& frames, Read read) {
    using T = std::decay_t<std::invoke_result_t<Read&>>;
    return Observable<T>::Create([&frames, read = std::move(read)](Emitter<T> out) -> Disposable {
        auto last = std::make_shared<std::optional<T>>();
        auto sample = [out, read, last] {
            std::optional<T> now;
            if (!detail::Guard(out, [&] { now.emplace(std::invoke(read)); })) {
                return;
            }
            if (!*last || !(**last == *now)) {
                *last = std::move(now);
                out.OnNext(**last);
            }
        };
        sample();
        if (!out.IsActive()) {
            return {};
        }
        return frames.EachFrame(sample);
    });
}

}  // namespace varnholm::rx
