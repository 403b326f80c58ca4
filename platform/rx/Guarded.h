#pragma once

#include "platform/rx/Observer.h"

#include <exception>
#include <utility>

namespace varnholm::rx {

/// Runs `action` where nothing may unwind further: a timer, a frame, a tween's callback, a posted
/// task or Qt's event delivery. An exception through Qt leaves its bookkeeping half done, and the
/// app crashes later or freezes in a frame that never ends. What `action` throws is reported as an
/// unhandled error (logged, naming `where`) instead. Returns whether `action` finished.
template <class Action>
bool Guarded(const char* where, Action&& action) {
    try {
        std::forward<Action>(action)();
        return true;
    } catch (...) {
        ReportUnhandledError(std::current_exception(), where);
        return false;
    }
}

}  // namespace varnholm::rx
