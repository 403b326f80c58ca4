/*
 * Values and the end pass straight through, while an error from the source goes to the handler,
 * whose observable then feeds the same emitter. Source and fallback take turns in one
 * SerialDisposable, held in a state that the error callback and the returned handle share, so
 * disposing that handle ends whichever is current.
 */
#pragma once

#include "platform/rx/detail/Forward.h"

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace varnholm::rx {

template <class F>
struct CatchOperator {
    F handler;

    template <class T>
    Observable<T> operator()(const Observable<T>& source) const {
        return Observable<T>::Create([source, handler = handler](Emitter<T> out) {
            struct State {
                SerialDisposable current;
                // Needed because Subscribe may report the error before it returns: storing `first`
                // after that would replace the running fallback in `current` and so end it.
                bool failedOver = false;
            };
            auto state = std::make_shared<State>();
            Disposable first = source.Subscribe(
                Observer<T>{[out](const T& value) { out.OnNext(value); },
                            [out, state, handler](Error error) {
                                std::optional<Observable<T>> fallback;
                                // A handler that throws gives no fallback; Guard turns the
                                // exception into the subscriber's error.
                                if (!detail::Guard(out, [&] { fallback.emplace(std::invoke(handler, error)); })) {
                                    return;
                                }
                                state->failedOver = true;
                                state->current.Set(detail::ForwardAll(*fallback, out));
                            },
                            [out] { out.OnCompleted(); }});
            // A source that failed inside Subscribe has already switched to the fallback.
            if (!state->failedOver) {
                state->current.Set(std::move(first));
            }
            return Disposable([state] { state->current.Dispose(); });
        });
    }
};

/// On error, continues with the observable that `handler(error)` returns.
template <class F>
CatchOperator<std::decay_t<F>> Catch(F&& handler) {
    return {std::forward<F>(handler)};
}

}  // namespace varnholm::rx
