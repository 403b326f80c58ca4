#pragma once

#include "platform/rx/Observable.h"

#include <functional>
#include <memory>
#include <utility>

namespace varnholm::rx {

struct FinallyOperator {
    std::function<void()> action;

    template <class T>
    Observable<T> operator()(const Observable<T>& source) const {
        return Observable<T>::Create([source, action = action](Emitter<T> out) {
            // Every end of a subscription (error, completion or disposal) disposes what Subscribe
            // returned, so the action lives there and runs exactly once, after the end is delivered.
            auto upstream = std::make_shared<Disposable>(source.Subscribe(
                Observer<T>{[out](const T& value) { out.OnNext(value); }, [out](Error error) { out.OnError(error); },
                            [out] { out.OnCompleted(); }}));
            return Disposable([upstream, action] {
                upstream->Dispose();
                if (action) {
                    const std::function<void()> copy = action;
                    copy();
                }
            });
        });
    }
};

/// Runs `action` once when the subscription ends by error, completion or disposal.
inline FinallyOperator Finally(std::function<void()> action) {
    return {std::move(action)};
}

}  // namespace varnholm::rx
