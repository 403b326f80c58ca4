#pragma once

#include "platform/rx/Disposable.h"

#include <exception>
#include <functional>
#include <memory>

namespace varnholm::rx {

using Error = std::exception_ptr;

/// Logs an error that nobody handles: one that reached a subscriber without an error handler, or
/// one thrown where nothing may unwind (`where` says which). It never ends the process.
void ReportUnhandledError(const Error& error, const char* where = "Observable Subscribe");

/// Replaces what ReportUnhandledError does, so that a test can watch it; null restores logging.
void SetUnhandledErrorHandler(std::function<void(const Error&)> handler);

template <class T>
struct Observer {
    std::function<void(const T&)> onNext;
    std::function<void(Error)> onError;
    std::function<void()> onCompleted;
};

namespace detail {

/// The receiving end of one subscription. Once stopped or disposed it delivers nothing more and
/// lets go of its handlers and of the upstream subscription.
template <class T>
struct Sink {
    std::shared_ptr<const Observer<T>> observer;
    Disposable upstream;
    bool stopped = false;

    bool Active() const { return observer && !stopped; }

    void Release() {
        stopped = true;
        observer.reset();
        upstream.Dispose();
    }
};

}  // namespace detail

/// What a source is handed when it gets a subscriber: it delivers values, an error or the end.
/// Copies share one subscription; every call is ignored after the end or after disposal.
template <class T>
class Emitter {
public:
    explicit Emitter(std::shared_ptr<detail::Sink<T>> sink) : sink_(std::move(sink)) {}

    void OnNext(const T& value) const {
        if (!sink_->Active()) {
            return;
        }
        // The handler may dispose its own subscription: keep it alive while it runs.
        const std::shared_ptr<const Observer<T>> observer = sink_->observer;
        if (observer->onNext) {
            observer->onNext(value);
        }
    }

    void OnError(Error error) const {
        if (!sink_->Active()) {
            return;
        }
        const std::shared_ptr<detail::Sink<T>> sink = sink_;
        const std::shared_ptr<const Observer<T>> observer = sink->observer;
        sink->stopped = true;
        if (observer->onError) {
            observer->onError(error);
        } else {
            ReportUnhandledError(error);
        }
        sink->Release();
    }

    void OnCompleted() const {
        if (!sink_->Active()) {
            return;
        }
        const std::shared_ptr<detail::Sink<T>> sink = sink_;
        const std::shared_ptr<const Observer<T>> observer = sink->observer;
        sink->stopped = true;
        if (observer->onCompleted) {
            observer->onCompleted();
        }
        sink->Release();
    }

    /// False once the subscriber has gone or the stream has ended: long work may stop early.
    bool IsActive() const { return sink_->Active(); }

private:
    std::shared_ptr<detail::Sink<T>> sink_;
};

}  // namespace varnholm::rx
