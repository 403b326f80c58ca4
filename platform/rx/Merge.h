#pragma once

#include "platform/rx/FlatMap.h"

#include <memory>
#include <vector>

namespace varnholm::rx {

/// Emits the values of all `sources` as they come; ends when all have ended, fails at the first error.
template <class T>
Observable<T> Merge(std::vector<Observable<T>> sources) {
    return Observable<T>::Create([sources = std::move(sources)](Emitter<T> out) -> Disposable {
        if (sources.empty()) {
            out.OnCompleted();
            return {};
        }
        auto inners = std::make_shared<detail::InnerSubscriptions>();
        // Counting every source before the first subscribes keeps an early end from ending the merge.
        inners->active = sources.size();
        for (const Observable<T>& source : sources) {
            --inners->active;
            inners->Add(inners, [&](std::function<void()> dropSlot) {
                return source.Subscribe(Observer<T>{[out](const T& v) { out.OnNext(v); },
                                                    [out](Error error) { out.OnError(error); },
                                                    [out, inners, dropSlot] {
                                                        dropSlot();
                                                        if (--inners->active == 0) {
                                                            out.OnCompleted();
                                                        }
                                                    }});
            });
            if (!out.IsActive()) {
                break;
            }
        }
        return Disposable([inners] { inners->Dispose(); });
    });
}

template <class T, class... More>
Observable<T> Merge(const Observable<T>& first, const More&... more) {
    return Merge(std::vector<Observable<T>>{first, more...});
}

}  // namespace varnholm::rx
