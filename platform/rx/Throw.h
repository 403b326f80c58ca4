#pragma once

#include "platform/rx/Observable.h"

#include <exception>
#include <type_traits>
#include <utility>

namespace varnholm::rx {

/// Fails at once, inside Subscribe, with `error`.
template <class T>
Observable<T> Throw(Error error) {
    return Observable<T>::Create([error](Emitter<T> out) {
        out.OnError(error);
        return Disposable();
    });
}

/// Fails at once with a copy of the exception object `exception`.
template <class T, class E>
requires(!std::is_same_v<std::decay_t<E>, Error>) Observable<T> Throw(E&& exception) {
    return Throw<T>(std::make_exception_ptr(std::forward<E>(exception)));
}

}  // namespace varnholm::rx
