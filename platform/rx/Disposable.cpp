/*
 * A handle runs its action at most once, and the two containers end the handles they own through
 * it. Each of them updates its own state before it runs an action, because an action may call back
 * into the same object.
 */
#include "platform/rx/Disposable.h"

#include <utility>

namespace varnholm::rx {

Disposable::Disposable(std::function<void()> onDispose) : state_(std::make_shared<State>()) {
    state_->action = std::move(onDispose);
}

Disposable& Disposable::operator=(Disposable&& other) noexcept {
    if (this != &other) {
        // The action held so far runs before the new state moves in. Without the self check,
        // moving a handle onto itself would end it.
        Dispose();
        state_ = std::move(other.state_);
    }
    return *this;
}

Disposable::~Disposable() {
    Dispose();
}

void Disposable::Dispose() {
    if (!state_ || state_->disposed) {
        return;
    }
    // Keep the state alive and take the action out first: the action may destroy this handle.
    const std::shared_ptr<State> state = state_;
    // Set before the action runs, so a nested Dispose returns at the top.
    state->disposed = true;
    const std::function<void()> action = std::exchange(state->action, nullptr);
    if (action) {
        action();
    }
}

bool Disposable::IsDisposed() const {
    // An empty or moved-from handle counts as disposed.
    return !state_ || state_->disposed;
}

CompositeDisposable::~CompositeDisposable() {
    Dispose();
}

void CompositeDisposable::Add(Disposable disposable) {
    if (disposed_) {
        disposable.Dispose();
        return;
    }
    items_.push_back(std::move(disposable));
}

CompositeDisposable& CompositeDisposable::operator+=(Disposable disposable) {
    Add(std::move(disposable));
    return *this;
}

void CompositeDisposable::Clear() {
    // Disposing may add to or clear this composite again; work on a detached list.
    std::vector<Disposable> items = std::exchange(items_, {});
    for (Disposable& item : items) {
        item.Dispose();
    }
}

void CompositeDisposable::Dispose() {
    // The flag comes before Clear, so that whatever an action adds meanwhile ends at once instead
    // of staying in the list.
    disposed_ = true;
    Clear();
}

void SerialDisposable::Set(Disposable disposable) {
    if (disposed_) {
        disposable.Dispose();
        return;
    }
    // The new handle is in place before the old one ends, so an action that calls Set or Dispose
    // here acts on the new one.
    Disposable previous = std::exchange(current_, std::move(disposable));
    previous.Dispose();
}

void SerialDisposable::Dispose() {
    disposed_ = true;
    Disposable previous = std::exchange(current_, Disposable());
    previous.Dispose();
}

}  // namespace varnholm::rx
