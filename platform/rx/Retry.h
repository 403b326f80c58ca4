/*
 * Gives each subscriber a RetryState that subscribes to the source again while attempts remain.
 * Attempt passes values and the end straight to the emitter and sends an error to Failed, which
 * passes it on, calls Attempt at once or schedules it on the clock. The returned handle owns the
 * state; the error callback and the timer hold it weakly, so that the subscriptions stored in the
 * state do not keep it alive in a cycle.
 */
#pragma once

#include "platform/rx/detail/Forward.h"
#include "platform/rx/detail/Scheduling.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <utility>

namespace varnholm::rx {

/// Attempts without limit.
inline constexpr std::size_t kForever = std::numeric_limits<std::size_t>::max();

namespace detail {

template <class T>
struct RetryState : std::enable_shared_from_this<RetryState<T>> {
    RetryState(Observable<T> source, Emitter<T> out, std::size_t attempts, Clock* clock,
               std::chrono::milliseconds delay)
        : source(std::move(source)), out(std::move(out)), attemptsLeft(attempts), clock(clock), delay(delay) {}

    Observable<T> source;
    Emitter<T> out;
    std::size_t attemptsLeft;
    // Null means repeating without a wait. The clock is not owned and must outlive the
    // subscription.
    Clock* clock;
    std::chrono::milliseconds delay;
    SerialDisposable current;
    Disposable wait;
    std::uint64_t generation = 0;
    bool subscribing = false;
    bool again = false;

    /// Subscribes once more. A source that fails inside Subscribe loops here instead of recursing.
    void Attempt() {
        if (subscribing) {
            again = true;
            return;
        }
        subscribing = true;
        do {
            again = false;
            // kForever is never lowered, so Failed never finds it at 0.
            if (attemptsLeft != kForever) {
                --attemptsLeft;
            }
            // A source that fails inside Subscribe makes Failed raise `generation` before
            // Subscribe returns; the check below then keeps the handle of that dead subscription
            // out of `current`.
            const std::uint64_t mine = ++generation;
            Disposable subscription = source.Subscribe(Observer<T>{[out = out](const T& value) { out.OnNext(value); },
                                                                   [weak = this->weak_from_this()](Error error) {
                                                                       if (const auto self = weak.lock()) {
                                                                           self->Failed(error);
                                                                       }
                                                                   },
                                                                   [out = out] { out.OnCompleted(); }});
            if (generation == mine) {
                current.Set(std::move(subscription));
            }
        } while (again && out.IsActive());
        subscribing = false;
    }

    void Failed(Error error) {
        // The count was lowered when the attempt began: with 3 attempts it reads 2, 1 and 0 at
        // successive failures, and the third error passes on.
        if (attemptsLeft == 0) {
            out.OnError(error);
            return;
        }
        ++generation;
        if (!clock) {
            Attempt();
            return;
        }
        wait = Schedule(*clock, delay, [weak = this->weak_from_this()] {
            if (const auto self = weak.lock()) {
                self->Attempt();
            }
        });
    }
};

}  // namespace detail

struct RetryOperator {
    std::size_t attempts;
    Clock* clock = nullptr;
    std::chrono::milliseconds delay{0};

    template <class T>
    Observable<T> operator()(const Observable<T>& source) const {
        return Observable<T>::Create([source, self = *this](Emitter<T> out) -> Disposable {
            // Zero counts as one attempt, because lowering 0 would wrap round to kForever and
            // repeat without limit.
            const std::size_t attempts = std::max<std::size_t>(self.attempts, 1);
            auto state = std::make_shared<detail::RetryState<T>>(source, out, attempts, self.clock, self.delay);
            // Runs only once the shared_ptr exists, since weak_from_this would be empty inside the
            // constructor.
            state->Attempt();
            return Disposable([state] {
                // Both must go: during a delay the pending timer would start the next attempt, and
                // otherwise the running subscription has to end.
                state->wait.Dispose();
                state->current.Dispose();
            });
        });
    }
};

/// Subscribes again after an error, at most `attempts` subscriptions in all (3 means the first
/// and two repeats); the error of the last attempt passes on.
inline RetryOperator Retry(std::size_t attempts) {
    return {attempts};
}

/// The same, waiting `delay` on `clock` before each repeat.
inline RetryOperator RetryWithDelay(Clock& clock, std::chrono::milliseconds delay, std::size_t attempts = kForever) {
    return {attempts, &clock, delay};
}

}  // namespace varnholm::rx
