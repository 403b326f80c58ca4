/*
 * Swallows a fixed number of leading values per subscription and passes later values, the error
 * and the end on through detail::Forward.
 */
#pragma once

#include "platform/rx/detail/Forward.h"

#include <cstddef>
#include <memory>

namespace varnholm::rx {

struct SkipOperator {
    std::size_t count;

    template <class T>
    Observable<T> operator()(const Observable<T>& source) const {
        return Observable<T>::Create([source, count = count](Emitter<T> out) {
            // Each subscriber gets its own counter. With a count of 2 and values a, b, c it goes
            // 0, 1, 2, and c is the first value passed on.
            auto skipped = std::make_shared<std::size_t>(0);
            return detail::Forward(source, out, [out, skipped, count](const T& value) {
                if (*skipped < count) {
                    ++*skipped;
                    return;
                }
                out.OnNext(value);
            });
        });
    }
};

/// Drops the first `count` values; a behaviour subject's current value counts as one.
inline SkipOperator Skip(std::size_t count) {
    return {count};
}

}  // namespace varnholm::rx
