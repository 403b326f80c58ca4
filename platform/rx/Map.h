/*
 * Each subscriber gets its own run of the source, with values converted on the way down and the
 * error and the end left to detail::Forward.
 */
#pragma once

#include "platform/rx/detail/Forward.h"

#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

namespace varnholm::rx {

template <class F>
struct MapOperator {
    F transform;

    template <class T>
    auto operator()(const Observable<T>& source) const {
        using R = std::decay_t<std::invoke_result_t<const F&, const T&>>;
        // The callable is copied because in `source | Map(f)` the operator is a temporary.
        return Observable<R>::Create([source, transform = transform](Emitter<R> out) {
            return detail::Forward(source, out, [out, transform](const T& value) {
                // Filled inside the guard but emitted outside it, so the guard covers only
                // `transform`, and R needs no default constructor.
                std::optional<R> mapped;
                if (detail::Guard(out, [&] { mapped.emplace(std::invoke(transform, value)); })) {
                    out.OnNext(*mapped);
                }
            });
        });
    }
};

/// Turns each value into `transform(value)`; what `transform` throws becomes the stream's error.
template <class F>
MapOperator<std::decay_t<F>> Map(F&& transform) {
    return {std::forward<F>(transform)};
}

}  // namespace varnholm::rx
