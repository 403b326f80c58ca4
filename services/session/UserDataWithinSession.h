/*
 * Ties a stream to the session that is current when someone subscribes. The subscription holds
 * UserData weakly: if the object is already gone, the stream completes empty. Otherwise each value
 * is checked before it goes on.
 */
#pragma once

// The template half of UserData; included by UserData.h only.

#include "services/session/SessionEndedError.h"

namespace varnholm {

template <class T>
rx::Observable<T> UserData::WithinSession(rx::Observable<T> source) const {
    return rx::Observable<T>::Create([weak = weak_from_this(), source](rx::Emitter<T> out) {
        const auto self = weak.lock();
        if (!self) {
            out.OnCompleted();
            return rx::Disposable();
        }
        // The session is captured before the source starts. Values arriving after a change become
        // SessionEndedError; errors and completion pass unchecked.
        const auto stale = [weak, session = self->session_] {
            const auto alive = weak.lock();
            return !alive || alive->session_ != session;
        };
        return source.Subscribe(
            [out, stale](const T& value) {
                if (stale()) {
                    out.OnError(std::make_exception_ptr(SessionEndedError()));
                } else {
                    out.OnNext(value);
                }
            },
            [out](rx::Error error) { out.OnError(error); }, [out] { out.OnCompleted(); });
    });
}

}  // namespace varnholm
