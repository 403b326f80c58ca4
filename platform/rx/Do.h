/*
 * One operator taps all three signals of a source, calling the matching side effect first and then
 * passing the signal on. The error-only and end-only forms hold a single function and build the
 * full operator, with the other functions left empty, when they are applied to a source.
 */
#pragma once

#include "platform/rx/detail/Forward.h"

#include <functional>
#include <utility>

namespace varnholm::rx {

// The value type is fixed on the struct, because the type of `onNext` depends on it.
template <class T>
struct DoOperator {
    std::function<void(const T&)> onNext;
    std::function<void(Error)> onError;
    std::function<void()> onCompleted;

    Observable<T> operator()(const Observable<T>& source) const {
        // The operator is copied into the observable, so the functions outlive the temporary that
        // `Do` returns.
        return Observable<T>::Create([source, self = *this](Emitter<T> out) {
            return source.Subscribe(Observer<T>{[out, onNext = self.onNext](const T& value) {
                                                    // Calling an empty std::function throws, so an
                                                    // absent side effect is skipped.
                                                    if (onNext) {
                                                        // This call is not wrapped in detail::Guard as
                                                        // Filter's predicate is: if it throws, the exception
                                                        // leaves this callback and the value is not passed
                                                        // on.
                                                        onNext(value);
                                                    }
                                                    out.OnNext(value);
                                                },
                                                [out, onError = self.onError](Error error) {
                                                    if (onError) {
                                                        onError(error);
                                                    }
                                                    out.OnError(error);
                                                },
                                                [out, onCompleted = self.onCompleted] {
                                                    if (onCompleted) {
                                                        onCompleted();
                                                    }
                                                    out.OnCompleted();
                                                }});
        });
    }
};

/// Runs side effects before each value, the error and the end pass on unchanged.
template <class T>
DoOperator<T> Do(std::function<void(const T&)> onNext, std::function<void(Error)> onError = {},
                 std::function<void()> onCompleted = {}) {
    // A lambda does not let the compiler deduce the value type, so it is named at the call, as in
    // `Do<int>(...)`.
    return {std::move(onNext), std::move(onError), std::move(onCompleted)};
}

struct DoOnErrorOperator {
    std::function<void(Error)> onError;

    // The value type is deduced from the source here, so callers need not name it as they may have
    // to with `Do`.
    template <class T>
    Observable<T> operator()(const Observable<T>& source) const {
        return DoOperator<T>{{}, onError, {}}(source);
    }
};

/// Runs `onError` before the error passes on; handles nothing.
inline DoOnErrorOperator DoOnError(std::function<void(Error)> onError) {
    return {std::move(onError)};
}

struct DoOnCompletedOperator {
    std::function<void()> onCompleted;

    template <class T>
    Observable<T> operator()(const Observable<T>& source) const {
        return DoOperator<T>{{}, {}, onCompleted}(source);
    }
};

/// Runs `onCompleted` before the end passes on.
inline DoOnCompletedOperator DoOnCompleted(std::function<void()> onCompleted) {
    return {std::move(onCompleted)};
}

}  // namespace varnholm::rx
