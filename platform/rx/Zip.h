/*
 * Buffers values per source and emits a combined row whenever every source has one waiting. The
 * tuple form keeps its queues in ZipState, the vector form in a local State, and both follow the
 * same steps: push, check that no queue is empty, take one front value from each, emit, then test
 * for the end. Sources are subscribed to in order, so one that emits inside Subscribe fills its
 * queue before the next is even started. The queues have no size limit, so a fast source is held
 * in memory until the slower ones catch up.
 */
#pragma once

#include "platform/rx/detail/Forward.h"

#include <array>
#include <cstddef>
#include <deque>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

namespace varnholm::rx {

namespace detail {

template <class... T>
struct ZipState {
    // One queue per source, at the same index as its flag in `ended`. Values wait here until the
    // other sources reach the same position.
    std::tuple<std::deque<T>...> queues;
    std::array<bool, sizeof...(T)> ended{};
    CompositeDisposable subscriptions;

    bool AllHaveValues() const {
        return std::apply([](const auto&... q) { return (!q.empty() && ...); }, queues);
    }

    /// True when a source has ended and has nothing left to pair.
    bool Exhausted() const {
        return [&]<std::size_t... I>(std::index_sequence<I...>) {
            return ((ended[I] && std::get<I>(queues).empty()) || ...);
        }
        (std::index_sequence_for<T...>{});
    }

    template <std::size_t I, class S>
    void Subscribe(const std::shared_ptr<ZipState>& self, const Emitter<std::tuple<T...>>& out,
                   const Observable<S>& source) {
        // An earlier source may already have finished the result inside its own Subscribe, for
        // example by ending without a value; the remaining sources are then left alone.
        if (!out.IsActive()) {
            return;
        }
        subscriptions.Add(source.Subscribe(Observer<S>{[self, out](const S& value) {
                                                           std::get<I>(self->queues).push_back(value);
                                                           // Only the source that fills the last empty queue
                                                           // gets past this point, so each arriving value
                                                           // completes at most one tuple.
                                                           if (!self->AllHaveValues()) {
                                                               return;
                                                           }
                                                           // Moves out and pops every front before anything is
                                                           // emitted, so a handler that makes a source emit
                                                           // again finds the queues already consistent.
                                                           auto next = std::apply(
                                                               [](auto&... q) {
                                                                   std::tuple<T...> front(std::move(q.front())...);
                                                                   (q.pop_front(), ...);
                                                                   return front;
                                                               },
                                                               self->queues);
                                                           out.OnNext(next);
                                                           // Needed for a source that ended earlier with values
                                                           // in stock. If A gives 1, 2 and ends, B's x makes
                                                           // (1, x) and leaves 2 queued; B's y makes (2, y),
                                                           // empties A's queue and ends the result here.
                                                           if (self->Exhausted()) {
                                                               out.OnCompleted();
                                                           }
                                                       },
                                                       [out](Error error) { out.OnError(error); },
                                                       [self, out] {
                                                           // Ends the result at once only if this queue is
                                                           // empty; otherwise the value handler ends it after
                                                           // the last pairing.
                                                           self->ended[I] = true;
                                                           if (self->Exhausted()) {
                                                               out.OnCompleted();
                                                           }
                                                       }}));
    }
};

}  // namespace detail

/// Pairs the n-th values of all sources into one tuple. Ends as soon as a source has ended and
/// every value it gave has been paired.
template <class... T>
Observable<std::tuple<T...>> Zip(const Observable<T>&... sources) {
    return Observable<std::tuple<T...>>::Create([sources...](Emitter<std::tuple<T...>> out) {
        auto state = std::make_shared<detail::ZipState<T...>>();
        // The fold runs left to right, giving each source the index of its own queue and flag.
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            (state->template Subscribe<I>(state, out, sources), ...);
        }
        (std::index_sequence_for<T...>{});
        // Disposing lets go of all the sources together, whichever of them have already ended.
        return Disposable([state] { state->subscriptions.Dispose(); });
    });
}

/// The same for any number of sources of one type, paired in the order of `sources`.
template <class T>
Observable<std::vector<T>> Zip(std::vector<Observable<T>> sources) {
    return Observable<std::vector<T>>::Create([sources = std::move(sources)](Emitter<std::vector<T>> out) {
        struct State {
            std::vector<std::deque<T>> queues;
            std::vector<bool> ended;
            CompositeDisposable subscriptions;

            // The counterpart of ZipState's check, with a loop because the number of sources is
            // known only at run time.
            bool Exhausted() const {
                for (std::size_t i = 0; i < queues.size(); ++i) {
                    if (ended[i] && queues[i].empty()) {
                        return true;
                    }
                }
                return false;
            }
        };
        auto state = std::make_shared<State>();
        // Sized before any subscription, because a source may emit or end inside Subscribe and its
        // handlers index straight into both vectors.
        state->queues.resize(sources.size());
        state->ended.assign(sources.size(), false);
        // With no sources, no handler would ever run to end the result, so it ends here and the
        // loop below does nothing.
        if (sources.empty()) {
            out.OnCompleted();
        }
        // Stops subscribing as soon as the result has ended, as when an earlier source turns out
        // to be empty.
        for (std::size_t i = 0; i < sources.size() && out.IsActive(); ++i) {
            state->subscriptions.Add(
                sources[i].Subscribe(Observer<T>{[state, out, i](const T& value) {
                                                     state->queues[i].push_back(value);
                                                     // Any empty queue means the row is incomplete; the
                                                     // new value then stays queued until a later arrival
                                                     // fills the gap.
                                                     for (const std::deque<T>& queue : state->queues) {
                                                         if (queue.empty()) {
                                                             return;
                                                         }
                                                     }
                                                     std::vector<T> values;
                                                     values.reserve(state->queues.size());
                                                     // Takes the fronts in source order, so values[i]
                                                     // comes from sources[i] no matter which source
                                                     // emitted last.
                                                     for (std::deque<T>& queue : state->queues) {
                                                         values.push_back(std::move(queue.front()));
                                                         queue.pop_front();
                                                     }
                                                     out.OnNext(values);
                                                     // This row may have used up the last value of a
                                                     // source that ended earlier, and that source will
                                                     // not call again.
                                                     if (state->Exhausted()) {
                                                         out.OnCompleted();
                                                     }
                                                 },
                                                 [out](Error error) { out.OnError(error); },
                                                 [state, out, i] {
                                                     state->ended[i] = true;
                                                     if (state->Exhausted()) {
                                                         out.OnCompleted();
                                                     }
                                                 }}));
        }
        return Disposable([state] { state->subscriptions.Dispose(); });
    });
}

}  // namespace varnholm::rx
