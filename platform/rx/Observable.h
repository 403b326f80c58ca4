#pragma once

#include "platform/rx/Observer.h"

#include <functional>
#include <memory>
#include <utility>

namespace varnholm::rx {

/// A stream of values that ends with at most one error or completion. Cold unless it comes from a
/// subject: each subscription runs the source anew. Operators chain with `|`: `source | Map(f)`.
template <class T>
class Observable {
public:
    using ValueType = T;
    using SubscribeFunction = std::function<Disposable(Emitter<T>)>;

    /// The source runs once per subscriber and returns what ends its work.
    static Observable Create(SubscribeFunction subscribe) {
        return Observable(std::make_shared<const SubscribeFunction>(std::move(subscribe)));
    }

    /// Returns the handle that ends this subscription; the caller owns it.
    [[nodiscard]] Disposable Subscribe(std::function<void(const T&)> onNext, std::function<void(Error)> onError = {},
                                       std::function<void()> onCompleted = {}) const {
        return Subscribe(Observer<T>{std::move(onNext), std::move(onError), std::move(onCompleted)});
    }

    [[nodiscard]] Disposable Subscribe(Observer<T> observer) const {
        auto sink = std::make_shared<detail::Sink<T>>();
        sink->observer = std::make_shared<const Observer<T>>(std::move(observer));
        // Keep the source alive for as long as it runs, even if this observable goes first.
        const std::shared_ptr<const SubscribeFunction> source = source_;
        Disposable upstream = (*source)(Emitter<T>(sink));
        if (sink->stopped) {
            upstream.Dispose();
        } else {
            sink->upstream = std::move(upstream);
        }
        return Disposable([sink] { sink->Release(); });
    }

    /// Subscribes for as long as `owner` lives or until it is disposed.
    void Subscribe(CompositeDisposable& owner, std::function<void(const T&)> onNext,
                   std::function<void(Error)> onError = {}, std::function<void()> onCompleted = {}) const {
        owner.Add(Subscribe(std::move(onNext), std::move(onError), std::move(onCompleted)));
    }

    template <class Operator>
    auto operator|(Operator&& op) const {
        return std::forward<Operator>(op)(*this);
    }

private:
    explicit Observable(std::shared_ptr<const SubscribeFunction> source) : source_(std::move(source)) {}

    std::shared_ptr<const SubscribeFunction> source_;
};

}  // namespace varnholm::rx
