/*
 * Each value from the source is tested by a copy of the predicate and passed on or dropped.
 */
#pragma once

#include "platform/rx/detail/Forward.h"

#include <functional>
#include <type_traits>
#include <utility>

namespace varnholm::rx {

template <class P>
struct FilterOperator {
    P predicate;

    template <class T>
    Observable<T> operator()(const Observable<T>& source) const {
        return Observable<T>::Create([source, predicate = predicate](Emitter<T> out) {
            return detail::Forward(source, out, [out, predicate](const T& value) {
                // Stays false when the predicate throws: Guard then reports the error to the
                // subscriber, and the value is not emitted after it.
                bool keep = false;
                if (detail::Guard(out, [&] { keep = std::invoke(predicate, value); }) && keep) {
                    out.OnNext(value);
                }
            });
        });
    }
};

/// Passes only the values for which `predicate` holds.
template <class P>
FilterOperator<std::decay_t<P>> Filter(P&& predicate) {
    return {std::forward<P>(predicate)};
}

}  // namespace varnholm::rx
