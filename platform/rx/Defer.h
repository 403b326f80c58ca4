#pragma once

#include "platform/rx/detail/Forward.h"

#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

namespace varnholm::rx {

/// Builds the observable anew for each subscriber, at the moment it subscribes. What the factory
/// throws becomes the subscriber's error.
template <class Factory>
auto Defer(Factory factory) {
    using Result = std::decay_t<std::invoke_result_t<Factory&>>;
    using T = typename Result::ValueType;
    return Observable<T>::Create([factory = std::move(factory)](Emitter<T> out) -> Disposable {
        std::optional<Result> source;
        if (!detail::Guard(out, [&] { source.emplace(std::invoke(factory)); })) {
            return {};
        }
        return detail::ForwardAll(*source, out);
    });
}

}  // namespace varnholm::rx
