#pragma once

#include "platform/rx/Observable.h"

#include <exception>
#include <functional>
#include <utility>

namespace varnholm::rx::detail {

/// Subscribes to `source` with `onNext` and hands its error and its end to `out` unchanged,
/// which is what most operators do with everything but the values.
template <class T, class U, class OnNext>
Disposable Forward(const Observable<T>& source, const Emitter<U>& out, OnNext onNext) {
    return source.Subscribe(
        Observer<T>{std::move(onNext), [out](Error error) { out.OnError(error); }, [out] { out.OnCompleted(); }});
}

/// Passes every value, the error and the end of `source` to `out`.
template <class T>
Disposable ForwardAll(const Observable<T>& source, const Emitter<T>& out) {
    return Forward(source, out, [out](const T& value) { out.OnNext(value); });
}

/// Calls `function` and turns what it throws into an error of `out`; false when it threw.
template <class U, class Function>
bool Guard(const Emitter<U>& out, Function&& function) {
    try {
        std::forward<Function>(function)();
        return true;
    } catch (...) {
        out.OnError(std::current_exception());
        return false;
    }
}

}  // namespace varnholm::rx::detail
