#pragma once

#include "platform/rx/detail/Forward.h"

#include <functional>
#include <memory>
#include <optional>

namespace varnholm::rx {

struct DistinctUntilChangedOperator {
    template <class T>
    Observable<T> operator()(const Observable<T>& source) const {
        return Observable<T>::Create([source](Emitter<T> out) {
            auto last = std::make_shared<std::optional<T>>();
            return detail::Forward(source, out, [out, last](const T& value) {
                if (*last && **last == value) {
                    return;
                }
                *last = value;
                out.OnNext(value);
            });
        });
    }
};

/// Drops each value equal to the one before it; the first value always passes.
inline DistinctUntilChangedOperator DistinctUntilChanged() {
    return {};
}

}  // namespace varnholm::rx
