/*
 * Cuts a stream short after a number of values, or after the first one. Both operators end `out`
 * themselves straight after the last value instead of waiting for the source. They differ on a
 * short source: Take passes its end on, while First turns it into an error.
 */
#pragma once

#include "platform/rx/Errors.h"
#include "platform/rx/detail/Forward.h"

#include <cstddef>
#include <memory>

namespace varnholm::rx {

struct TakeOperator {
    std::size_t count;

    template <class T>
    Observable<T> operator()(const Observable<T>& source) const {
        return Observable<T>::Create([source, count = count](Emitter<T> out) -> Disposable {
            // Nothing is wanted, so the source is not even subscribed to and its side effects do
            // not run.
            if (count == 0) {
                out.OnCompleted();
                return {};
            }
            auto remaining = std::make_shared<std::size_t>(count);
            return detail::Forward(source, out, [out, remaining](const T& value) {
                if (*remaining == 0) {
                    return;
                }
                // Lowered before the value goes out, so a handler that makes the source emit again
                // meets the new count. With Take(1), such a nested value finds 0 and is dropped.
                --*remaining;
                out.OnNext(value);
                if (*remaining == 0) {
                    out.OnCompleted();
                }
            });
        });
    }
};

/// Passes the first `count` values, then ends and lets go of the source.
inline TakeOperator Take(std::size_t count) {
    return {count};
}

struct FirstOperator {
    template <class T>
    Observable<T> operator()(const Observable<T>& source) const {
        return Observable<T>::Create([source](Emitter<T> out) {
            // A source that ends after giving a value also reaches the last handler, so this
            // relies on `out` ignoring calls once it has completed.
            return source.Subscribe(Observer<T>{[out](const T& value) {
                                                    out.OnNext(value);
                                                    out.OnCompleted();
                                                },
                                                [out](Error error) { out.OnError(error); },
                                                [out] { out.OnError(std::make_exception_ptr(EmptySequenceError())); }});
        });
    }
};

/// The first value, then the end; a source that ends empty gives EmptySequenceError.
inline FirstOperator First() {
    return {};
}

}  // namespace varnholm::rx
