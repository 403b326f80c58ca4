#pragma once

#include "platform/rx/detail/Forward.h"

#include <memory>

namespace varnholm::rx {

template <class U>
struct TakeUntilOperator {
    Observable<U> signal;

    template <class T>
    Observable<T> operator()(const Observable<T>& source) const {
        return Observable<T>::Create([source, signal = signal](Emitter<T> out) -> Disposable {
            auto subscriptions = std::make_shared<CompositeDisposable>();
            // An ended signal can never fire again: its owner is gone, so the stream ends too.
            subscriptions->Add(signal.Subscribe(Observer<U>{[out](const U&) { out.OnCompleted(); },
                                                            [out](Error error) { out.OnError(error); },
                                                            [out] { out.OnCompleted(); }}));
            if (!out.IsActive()) {
                return {};
            }
            subscriptions->Add(detail::ForwardAll(source, out));
            return Disposable([subscriptions] { subscriptions->Dispose(); });
        });
    }
};

/// Passes values until `signal` emits or ends, then ends: the base of until-hidden and
/// until-destroyed, where the signal is an object's hidden or destroyed stream. The signal must be
/// a stream of events: a property that emits its current value inside Subscribe ends at once.
template <class U>
TakeUntilOperator<U> TakeUntil(Observable<U> signal) {
    return {std::move(signal)};
}

}  // namespace varnholm::rx
