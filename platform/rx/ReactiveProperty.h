#pragma once

#include "platform/rx/Subject.h"

#include <concepts>
#include <memory>

namespace varnholm::rx {

template <class T>
class ReadOnlyReactiveProperty;

/// A value that announces its changes. Setting an equal value announces nothing unless forced (a
/// value that cannot be compared, such as a function, is announced on every set); a subscriber gets
/// the current value at once, inside Subscribe.
template <class T>
class ReactiveProperty {
public:
    explicit ReactiveProperty(T initial = T{}) : subject_(std::make_shared<BehaviorSubject<T>>(std::move(initial))) {}
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;

    const T& Value() const { return subject_->Value(); }

    void SetValue(const T& value) {
        if constexpr (std::equality_comparable<T>) {
            if (subject_->Value() == value) {
                return;
            }
        }
        subject_->OnNext(value);
    }

    /// Announces the value even when it equals the current one.
    void SetValueAndForceNotify(const T& value) { subject_->OnNext(value); }

    Observable<T> AsObservable() const { return subject_->AsObservable(); }

    /// A view that can read and follow this property but never set it.
    ReadOnlyReactiveProperty<T> AsReadOnly() const { return ReadOnlyReactiveProperty<T>(subject_); }

    [[nodiscard]] Disposable Subscribe(std::function<void(const T&)> onNext) const {
        return AsObservable().Subscribe(std::move(onNext));
    }

    void Subscribe(CompositeDisposable& owner, std::function<void(const T&)> onNext) const {
        AsObservable().Subscribe(owner, std::move(onNext));
    }

private:
    std::shared_ptr<BehaviorSubject<T>> subject_;
};

template <class T>
class ReadOnlyReactiveProperty {
public:
    const T& Value() const { return subject_->Value(); }
    Observable<T> AsObservable() const { return subject_->AsObservable(); }

    [[nodiscard]] Disposable Subscribe(std::function<void(const T&)> onNext) const {
        return AsObservable().Subscribe(std::move(onNext));
    }

    void Subscribe(CompositeDisposable& owner, std::function<void(const T&)> onNext) const {
        AsObservable().Subscribe(owner, std::move(onNext));
    }

private:
    friend class ReactiveProperty<T>;
    explicit ReadOnlyReactiveProperty(std::shared_ptr<BehaviorSubject<T>> subject) : subject_(std::move(subject)) {}

    std::shared_ptr<BehaviorSubject<T>> subject_;
};

}  // namespace varnholm::rx
