/*
 * Holds running subscriptions under increasing ids, removes each when it completes or fails, and
 * disposes the rest on Clear or destruction.
 */
#pragma once

#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"

#include <cstdint>
#include <map>
#include <memory>

namespace varnholm {

/// Owns one-off requests until they end, so that none outlives its owner and none piles up.
class RequestSet {
public:
    RequestSet() = default;
    // A copy would share running_, so destroying one set would end the other's requests.
    RequestSet(const RequestSet&) = delete;
    RequestSet& operator=(const RequestSet&) = delete;
    ~RequestSet() { Clear(); }

    /// Subscribes `source`; an error without `onError` is reported as unhandled.
    template <class T>
    void Run(const rx::Observable<T>& source, std::function<void(const T&)> onNext = {},
             std::function<void(rx::Error)> onError = {}, std::function<void()> onCompleted = {}) {
        const std::uint64_t id = nextId_++;
        auto ended = std::make_shared<bool>(false);
        // Holds the map weakly, since the map owns the subscriptions whose handlers hold this
        // function; a strong pointer would close a cycle.
        auto forget = [weak = std::weak_ptr(running_), id, ended] {
            *ended = true;
            if (const auto running = weak.lock()) {
                running->erase(id);
            }
        };
        rx::Disposable subscription = source.Subscribe(
            [onNext](const T& value) {
                if (onNext) {
                    onNext(value);
                }
            },
            [onError, forget](rx::Error error) {
                // Forgotten before the handler runs, so the handler sees a Count without this
                // request and may start another.
                forget();
                if (onError) {
                    onError(error);
                } else {
                    rx::ReportUnhandledError(error);
                }
            },
            [onCompleted, forget] {
                forget();
                if (onCompleted) {
                    onCompleted();
                }
            });
        // A source that ends inside Subscribe calls forget before there is an entry to erase;
        // storing it now would leave a finished request in the map for good.
        if (!*ended) {
            running_->emplace(id, std::move(subscription));
        }
    }

    /// Ends every request still running.
    void Clear() {
        // The map is emptied before anything is disposed, so a handler that calls back into the
        // set during disposal does not touch a map being cleared.
        auto doomed = std::exchange(*running_, {});
        doomed.clear();
    }

    std::size_t Count() const { return running_->size(); }

private:
    std::shared_ptr<std::map<std::uint64_t, rx::Disposable>> running_ =
        std::make_shared<std::map<std::uint64_t, rx::Disposable>>();
    std::uint64_t nextId_ = 0;
};

}  // namespace varnholm
