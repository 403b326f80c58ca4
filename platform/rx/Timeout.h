/*
 * Runs a restartable deadline beside a source and fails the stream when the deadline wins. Every
 * value rearms the timer before it is passed on; expiry disposes the source and then sends the
 * error.
 */
#pragma once

#include "platform/rx/Errors.h"
#include "platform/rx/detail/Forward.h"
#include "platform/rx/detail/Scheduling.h"

#include <chrono>
#include <memory>

namespace varnholm::rx {

struct TimeoutOperator {
    Clock* clock;
    std::chrono::milliseconds limit;

    template <class T>
    Observable<T> operator()(const Observable<T>& source) const {
        return Observable<T>::Create([source, clock = clock, limit = limit](Emitter<T> out) {
            struct State {
                SerialDisposable timer;
                SerialDisposable upstream;
            };
            auto state = std::make_shared<State>();
            // The timer callback and the value handler hold the state weakly, because the state
            // itself owns both subscriptions and strong pointers would form a cycle.
            const std::weak_ptr<State> weak = state;
            auto arm = [weak, out, clock, limit] {
                const auto alive = weak.lock();
                if (!alive) {
                    return;
                }
                // Set replaces the pending timer. With a limit of 500 ms, a value at 300 ms moves
                // the deadline from 500 to 800.
                alive->timer.Set(detail::Schedule(*clock, limit, [weak, out] {
                    if (const auto expired = weak.lock()) {
                        expired->upstream.Dispose();
                        out.OnError(std::make_exception_ptr(TimeoutError()));
                    }
                }));
            };
            // Armed before subscribing, so time spent inside the source's Subscribe counts towards
            // the limit.
            arm();
            state->upstream.Set(detail::Forward(source, out, [out, arm](const T& value) {
                arm();
                out.OnNext(value);
            }));
            return Disposable([state] {
                state->timer.Dispose();
                state->upstream.Dispose();
            });
        });
    }
};

/// Fails with TimeoutError when `limit` passes on `clock` after subscribing or after the latest
/// value without a further value or the end; the source is let go at that moment.
inline TimeoutOperator Timeout(Clock& clock, std::chrono::milliseconds limit) {
    return {&clock, limit};
}

}  // namespace varnholm::rx
