/*
 * Both overloads keep one optional slot per source in a state shared by all their observers, and
 * emit a fresh copy of the slots whenever a value arrives and none is empty. Two counters decide
 * the rest: one tells when the first combination is possible, the other when the last source has
 * ended. Sources are subscribed in order, and one that emits at once may run its callbacks before
 * the next is subscribed.
 */
#pragma once

#include "platform/rx/detail/Forward.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace varnholm::rx {

namespace detail {

template <class... T>
struct CombineLatestState {
    std::tuple<std::optional<T>...> latest;
    // Counts the empty slots, not the values received. With sources A and B: A emits 1 (missing
    // 1), A emits 2 (still 1), B emits 5 (0), so the first tuple is (2, 5) and the 1 is never
    // seen.
    std::size_t missing = sizeof...(T);
    std::size_t running = sizeof...(T);
    CompositeDisposable subscriptions;

    template <std::size_t I, class S>
    void Subscribe(const std::shared_ptr<CombineLatestState>& self, const Emitter<std::tuple<T...>>& out,
                   const Observable<S>& source) {
        // An earlier source may already have failed or ended during its own Subscribe; once the
        // output is inactive, the remaining sources are not subscribed.
        if (!out.IsActive()) {
            return;
        }
        subscriptions.Add(source.Subscribe(Observer<S>{
            [self, out](const S& value) {
                auto& slot = std::get<I>(self->latest);
                if (!slot) {
                    // Only the first value of a source counts, so this must be tested before the
                    // slot is filled.
                    --self->missing;
                }
                slot = value;
                if (self->missing == 0) {
                    // Every slot is filled once `missing` is 0, so each one can be dereferenced;
                    // the tuple holds copies and the slots stay for the next combination.
                    out.OnNext(std::apply([](const auto&... v) { return std::tuple<T...>(*v...); }, self->latest));
                }
            },
            [out](Error error) { out.OnError(error); },
            [self, out] {
                // A source that ended without a value means there will never be a combination.
                if (--self->running == 0 || !std::get<I>(self->latest)) {
                    out.OnCompleted();
                }
            }}));
    }
};

}  // namespace detail

/// Once every source has a value, emits the latest value of each as a tuple whenever any of them
/// emits. Ends when all have ended, or when one ends without ever having had a value.
template <class... T>
Observable<std::tuple<T...>> CombineLatest(const Observable<T>&... sources) {
    return Observable<std::tuple<T...>>::Create([sources...](Emitter<std::tuple<T...>> out) {
        auto state = std::make_shared<detail::CombineLatestState<T...>>();
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            (state->template Subscribe<I>(state, out, sources), ...);
        }
        (std::index_sequence_for<T...>{});
        return Disposable([state] { state->subscriptions.Dispose(); });
    });
}

/// The same for any number of sources of one type: emits the latest values in the order of `sources`.
template <class T>
Observable<std::vector<T>> CombineLatest(std::vector<Observable<T>> sources) {
    return Observable<std::vector<T>>::Create([sources = std::move(sources)](Emitter<std::vector<T>> out) {
        struct State {
            std::vector<std::optional<T>> latest;
            std::size_t missing = 0;
            std::size_t running = 0;
            CompositeDisposable subscriptions;
        };
        auto state = std::make_shared<State>();
        state->latest.resize(sources.size());
        // Both counters must be set before the first Subscribe below, since a source may emit or
        // end inside that call.
        state->missing = state->running = sources.size();
        if (sources.empty()) {
            // Without sources no callback would ever bring `running` to 0, so the end has to be
            // raised here.
            out.OnCompleted();
        }
        for (std::size_t i = 0; i < sources.size() && out.IsActive(); ++i) {
            state->subscriptions.Add(
                sources[i].Subscribe(Observer<T>{[state, out, i](const T& value) {
                                                     // The same first-value rule as in the tuple form,
                                                     // with the index captured at run time instead of
                                                     // being a template argument.
                                                     if (!state->latest[i]) {
                                                         --state->missing;
                                                     }
                                                     state->latest[i] = value;
                                                     if (state->missing == 0) {
                                                         std::vector<T> values;
                                                         values.reserve(state->latest.size());
                                                         for (const std::optional<T>& v : state->latest) {
                                                             values.push_back(*v);
                                                         }
                                                         out.OnNext(values);
                                                     }
                                                 },
                                                 [out](Error error) { out.OnError(error); },
                                                 [state, out, i] {
                                                     // The count drops on every end, even when the second
                                                     // test decides. With two sources that both have
                                                     // values, the first end leaves 1 and the other goes
                                                     // on; the second leaves 0 and completes.
                                                     if (--state->running == 0 || !state->latest[i]) {
                                                         out.OnCompleted();
                                                     }
                                                 }}));
        }
        return Disposable([state] { state->subscriptions.Dispose(); });
    });
}

}  // namespace varnholm::rx
