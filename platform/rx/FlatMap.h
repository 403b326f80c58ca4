#pragma once

#include "platform/rx/detail/Forward.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace varnholm::rx {

namespace detail {

/// The inner subscriptions of FlatMap and Merge, each dropped as soon as it ends.
struct InnerSubscriptions {
    std::map<std::uint64_t, Disposable> running;
    std::uint64_t nextId = 0;
    std::size_t active = 0;
    bool disposed = false;

    /// Subscribes through `subscribe(onEnd)`; `onEnd` must be called when the inner stream ends.
    template <class SubscribeFunction>
    void Add(const std::shared_ptr<InnerSubscriptions>& self, SubscribeFunction subscribe) {
        const std::uint64_t id = nextId++;
        ++active;
        running.emplace(id, Disposable());
        Disposable subscription = subscribe([weak = std::weak_ptr(self), id] {
            if (const auto alive = weak.lock()) {
                alive->running.erase(id);
            }
        });
        // An inner stream that ended inside Subscribe has already taken its slot out.
        if (const auto slot = running.find(id); slot != running.end() && !disposed) {
            slot->second = std::move(subscription);
        }
    }

    void Dispose() {
        disposed = true;
        auto ending = std::exchange(running, {});
        ending.clear();
    }
};

}  // namespace detail

template <class F>
struct FlatMapOperator {
    F project;

    template <class T>
    auto operator()(const Observable<T>& source) const {
        using Inner = std::decay_t<std::invoke_result_t<const F&, const T&>>;
        using R = typename Inner::ValueType;
        return Observable<R>::Create([source, project = project](Emitter<R> out) {
            auto inners = std::make_shared<detail::InnerSubscriptions>();
            // The outer stream counts as one running stream until it ends.
            inners->active = 1;
            auto finishOne = [out, inners] {
                if (--inners->active == 0) {
                    out.OnCompleted();
                }
            };
            auto outer = source.Subscribe(
                Observer<T>{[out, inners, project, finishOne](const T& value) {
                                std::optional<Inner> inner;
                                if (!detail::Guard(out, [&] { inner.emplace(std::invoke(project, value)); })) {
                                    return;
                                }
                                inners->Add(inners, [&](std::function<void()> dropSlot) {
                                    return inner->Subscribe(Observer<R>{[out](const R& v) { out.OnNext(v); },
                                                                        [out](Error error) { out.OnError(error); },
                                                                        [dropSlot, finishOne] {
                                                                            dropSlot();
                                                                            finishOne();
                                                                        }});
                                });
                            },
                            [out](Error error) { out.OnError(error); }, finishOne});
            auto outerHandle = std::make_shared<Disposable>(std::move(outer));
            return Disposable([outerHandle, inners] {
                outerHandle->Dispose();
                inners->Dispose();
            });
        });
    }
};

/// Subscribes to `project(value)` for each value and merges what all of them emit. Ends when the
/// source and every inner stream have ended; the first error ends everything.
template <class F>
FlatMapOperator<std::decay_t<F>> FlatMap(F&& project) {
    return {std::forward<F>(project)};
}

}  // namespace varnholm::rx
