#pragma once

#include "platform/rx/Observable.h"
#include "platform/rx/detail/Scheduling.h"

#include <atomic>
#include <functional>
#include <memory>

class QThreadPool;

namespace varnholm::rx {

namespace detail {

/// Runs `job` on a thread of `pool`, or of Qt's shared pool when `pool` is null.
void RunOnWorker(QThreadPool* pool, std::function<void()> job);

}  // namespace detail

struct SubscribeOnWorkerOperator {
    QThreadPool* pool = nullptr;

    template <class T>
    Observable<T> operator()(const Observable<T>& source) const {
        return Observable<T>::Create([source, pool = pool](Emitter<T> out) {
            auto cancelled = std::make_shared<std::atomic<bool>>(false);
            detail::RunOnWorker(pool, [source, out, cancelled] {
                if (*cancelled) {
                    return;
                }
                // The worker never touches `out` itself: everything goes back through the main queue.
                Disposable run = source.Subscribe(
                    Observer<T>{[out](const T& value) { detail::PostToMain([out, value] { out.OnNext(value); }); },
                                [out](Error error) { detail::PostToMain([out, error] { out.OnError(error); }); },
                                [out] { detail::PostToMain([out] { out.OnCompleted(); }); }});
                run.Dispose();
            });
            return Disposable([cancelled] { *cancelled = true; });
        });
    }
};

/// Subscribes to the source on a worker thread and delivers its results on the main thread, as
/// ObserveOnMain does. The source does its work inside Subscribe (a Create or Defer that computes);
/// what it would emit after its Subscribe returns is dropped. Disposing before the worker starts
/// skips the work; later, the result is dropped.
inline SubscribeOnWorkerOperator SubscribeOnWorker(QThreadPool* pool = nullptr) {
    return {pool};
}

}  // namespace varnholm::rx
