/*
 * Maps each source value to a stream and relays only the newest of those streams. Each
 * subscription shares one State between the source handlers and the inner handlers: a generation
 * number tells the current inner stream from replaced ones, and two flags decide which side ends
 * the result. Switch is the same operator with a projection that returns the value itself.
 */
#pragma once

#include "platform/rx/detail/Forward.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace varnholm::rx {

template <class F>
struct SwitchMapOperator {
    F project;

    template <class T>
    auto operator()(const Observable<T>& source) const {
        using Inner = std::decay_t<std::invoke_result_t<const F&, const T&>>;
        using R = typename Inner::ValueType;
        return Observable<R>::Create([source, project = project](Emitter<R> out) {
            struct State {
                SerialDisposable inner;
                // Names the current inner stream. If a second value raises it from 1 to 2,
                // anything the first stream still emits carries 1 and is dropped.
                std::uint64_t generation = 0;
                bool innerRunning = false;
                // The result ends only when this is true and innerRunning is false, so whichever
                // side finishes last completes it.
                bool outerEnded = false;
            };
            auto state = std::make_shared<State>();
            auto outer = source.Subscribe(Observer<T>{
                [out, state, project](const T& value) {
                    // Empty until the projection succeeds; if it throws, `out` gets the error and
                    // no new inner stream is started.
                    std::optional<Inner> next;
                    if (!detail::Guard(out, [&] { next.emplace(std::invoke(project, value)); })) {
                        return;
                    }
                    // The previous inner stream ends before the next one starts.
                    state->inner.Set(Disposable());
                    const std::uint64_t generation = ++state->generation;
                    // Must be set before Subscribe, since an inner stream may end inside that call
                    // and clear the flag. Set afterwards, it would stay true and the result would
                    // not end with the source.
                    state->innerRunning = true;
                    Disposable subscription = next->Subscribe(Observer<R>{[out, state, generation](const R& v) {
                                                                              if (state->generation == generation) {
                                                                                  out.OnNext(v);
                                                                              }
                                                                          },
                                                                          [out](Error error) { out.OnError(error); },
                                                                          [out, state, generation] {
                                                                              if (state->generation != generation) {
                                                                                  return;
                                                                              }
                                                                              state->innerRunning = false;
                                                                              if (state->outerEnded) {
                                                                                  out.OnCompleted();
                                                                              }
                                                                          }});
                    // An inner stream that emits inside Subscribe can make the source emit again,
                    // which runs this handler nested. The newer subscription is then already
                    // stored, and storing this one would replace it.
                    if (state->generation == generation) {
                        state->inner.Set(std::move(subscription));
                    }
                },
                [out](Error error) { out.OnError(error); },
                [out, state] {
                    state->outerEnded = true;
                    // With an inner stream still running, completion is left to that stream's own
                    // end handler.
                    if (!state->innerRunning) {
                        out.OnCompleted();
                    }
                }});
            // Behind a shared_ptr, so copies of the dispose lambda all act on one source
            // subscription.
            auto outerHandle = std::make_shared<Disposable>(std::move(outer));
            return Disposable([outerHandle, state] {
                // The source goes first, so it cannot start another inner stream while the current
                // one is being let go.
                outerHandle->Dispose();
                state->inner.Dispose();
            });
        });
    }
};

/// Follows only the inner stream of the latest value: each value cancels the previous inner
/// subscription and subscribes to `project(value)`. Ends when the source and the current inner end.
template <class F>
SwitchMapOperator<std::decay_t<F>> SwitchMap(F&& project) {
    return {std::forward<F>(project)};
}

/// Flattens a stream of streams by always following the latest one.
inline auto Switch() {
    return SwitchMap([](const auto& inner) { return inner; });
}

}  // namespace varnholm::rx
