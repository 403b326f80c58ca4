#pragma once

#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace varnholm {

/// A one-shot completion handle: it reports one result, once, to everything attached to it.
/// `IAsync<>` is the handle without a value. Main thread only.
template <class T = rx::Unit>
class IAsync {
public:
    virtual ~IAsync() = default;

    /// Runs `onComplete` with the result when the handle completes, or at once when it already has.
    virtual IAsync& Then(std::function<void(const T&)> onComplete) = 0;
    /// The same, ignoring the result.
    virtual IAsync& Then(std::function<void()> onComplete) = 0;
    virtual const T& Result() const = 0;
    virtual bool IsCompleted() const = 0;
    /// The handle as a stream that yields the result once and then completes.
    virtual rx::Observable<T> AsObservable() = 0;
};

/// The shared form in which handles are passed around; the producer keeps it alive until it completes.
template <class T = rx::Unit>
using AsyncHandle = std::shared_ptr<IAsync<T>>;

/// The one implementation of `IAsync<T>`; `AsyncResult<>` carries no value.
template <class T = rx::Unit>
class AsyncResult : public IAsync<T>, public std::enable_shared_from_this<AsyncResult<T>> {
public:
    static std::shared_ptr<AsyncResult> Create() { return std::make_shared<AsyncResult>(); }

    /// One handle per T that is complete from the start with T's default value; it never changes.
    static std::shared_ptr<AsyncResult> CompletedResult() {
        static const std::shared_ptr<AsyncResult> completed = [] {
            auto handle = std::make_shared<AsyncResult>();
            handle->TryComplete(T{});
            return handle;
        }();
        return completed;
    }

    /// Completes with `result` unless already complete; the first result stays.
    void TryComplete(const T& result) {
        if (isCompleted_) {
            return;
        }
        // Handlers may drop the last outside reference to this handle.
        const auto self = this->shared_from_this();
        isCompleted_ = true;
        result_ = result;
        auto handlers = std::exchange(completed_, {});
        for (auto& handler : handlers) {
            if (handler.action) {
                handler.action(result_);
            }
        }
    }

    /// Completes a value-less handle.
    void TryComplete() requires std::is_same_v<T, rx::Unit> { TryComplete(rx::Unit{}); }

    IAsync<T>& Then(std::function<void(const T&)> onComplete) override {
        if (isCompleted_) {
            if (onComplete) {
                onComplete(result_);
            }
        } else {
            completed_.push_back({nextId_++, std::move(onComplete)});
        }
        return *this;
    }

    IAsync<T>& Then(std::function<void()> onComplete) override {
        return Then([action = std::move(onComplete)](const T&) {
            if (action) {
                action();
            }
        });
    }

    const T& Result() const override { return result_; }
    bool IsCompleted() const override { return isCompleted_; }

    /// A late subscriber gets the stored result at once, so that nobody waits forever on a done handle.
    rx::Observable<T> AsObservable() override {
        return rx::Observable<T>::Create([weak = this->weak_from_this()](rx::Emitter<T> emitter) -> rx::Disposable {
            const auto self = weak.lock();
            if (!self) {
                emitter.OnCompleted();
                return {};
            }
            if (self->isCompleted_) {
                emitter.OnNext(self->result_);
                emitter.OnCompleted();
                return {};
            }
            const std::uint64_t id = self->nextId_++;
            self->completed_.push_back({id, [emitter](const T& value) {
                                            emitter.OnNext(value);
                                            emitter.OnCompleted();
                                        }});
            return rx::Disposable([weak, id] {
                if (const auto alive = weak.lock()) {
                    std::erase_if(alive->completed_, [id](const Handler& handler) { return handler.id == id; });
                }
            });
        });
    }

private:
    struct Handler {
        std::uint64_t id;
        std::function<void(const T&)> action;
    };

    bool isCompleted_ = false;
    T result_{};
    std::vector<Handler> completed_;
    std::uint64_t nextId_ = 0;
};

}  // namespace varnholm
