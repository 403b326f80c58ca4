#pragma once

#include "platform/rx/Observable.h"
#include "platform/rx/detail/Scheduling.h"

namespace varnholm::rx {

struct ObserveOnMainOperator {
    template <class T>
    Observable<T> operator()(const Observable<T>& source) const {
        return Observable<T>::Create([source](Emitter<T> out) {
            // Only copies cross threads here; the emitter itself is touched on the main thread alone,
            // where a disposed subscription drops what is still queued.
            return source.Subscribe(
                Observer<T>{[out](const T& value) { detail::PostToMain([out, value] { out.OnNext(value); }); },
                            [out](Error error) { detail::PostToMain([out, error] { out.OnError(error); }); },
                            [out] { detail::PostToMain([out] { out.OnCompleted(); }); }});
        });
    }
};

/// Delivers every value, the error and the end on the main thread in a later turn of its event
/// loop, in their order, never inside Subscribe: the last step of anything that reads the network.
inline ObserveOnMainOperator ObserveOnMain() {
    return {};
}

}  // namespace varnholm::rx
