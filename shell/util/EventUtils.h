#pragma once

#include "platform/rx/Disposable.h"

#include <functional>

namespace varnholm {

/// A disposable that runs an action once; the platform's disposable is exactly that.
using ActionDisposable = rx::Disposable;

namespace EventUtils {

/// Invokes the action when it is set; an empty action invokes nothing.
inline void TryFire(const std::function<void()>& action) {
    if (action) {
        const auto copy = action;  // the action may replace itself while it runs
        copy();
    }
}

template <class T>
void TryFire(const std::function<void(const T&)>& action, const T& value) {
    if (action) {
        const auto copy = action;
        copy(value);
    }
}

}  // namespace EventUtils

namespace IDisposableUtils {

/// Disposes the disposable; false when there is none or it was already disposed.
inline bool TryDispose(rx::Disposable* disposable) {
    if (disposable == nullptr || disposable->IsDisposed()) {
        return false;
    }
    disposable->Dispose();
    return true;
}

}  // namespace IDisposableUtils

}  // namespace varnholm
