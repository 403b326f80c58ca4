#pragma once

#include "platform/rx/Observable.h"

#include <utility>

namespace varnholm::rx {

/// One value, then the end, both inside Subscribe: the form of a cached read.
template <class T>
Observable<T> Return(T value) {
    return Observable<T>::Create([value = std::move(value)](Emitter<T> out) {
        out.OnNext(value);
        out.OnCompleted();
        return Disposable();
    });
}

/// Ends at once without a value.
template <class T>
Observable<T> Empty() {
    return Observable<T>::Create([](Emitter<T> out) {
        out.OnCompleted();
        return Disposable();
    });
}

/// Never emits and never ends; only disposal stops it.
template <class T>
Observable<T> Never() {
    return Observable<T>::Create([](Emitter<T>) { return Disposable(); });
}

}  // namespace varnholm::rx
