#pragma once

#include "platform/rx/detail/Forward.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace varnholm::rx {

template <class A, class F>
struct ScanOperator {
    A seed;
    F accumulate;

    template <class T>
    Observable<A> operator()(const Observable<T>& source) const {
        return Observable<A>::Create([source, seed = seed, accumulate = accumulate](Emitter<A> out) {
            // Each subscriber starts again from the seed.
            auto total = std::make_shared<A>(seed);
            return detail::Forward(source, out, [out, accumulate, total](const T& value) {
                if (detail::Guard(out, [&] { *total = std::invoke(accumulate, *total, value); })) {
                    out.OnNext(*total);
                }
            });
        });
    }
};

/// Emits the running total `accumulate(total, value)`, starting from `seed`, after each value.
template <class A, class F>
ScanOperator<std::decay_t<A>, std::decay_t<F>> Scan(A&& seed, F&& accumulate) {
    return {std::forward<A>(seed), std::forward<F>(accumulate)};
}

}  // namespace varnholm::rx
