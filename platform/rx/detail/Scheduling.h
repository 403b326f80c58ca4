#pragma once

#include "platform/rx/Disposable.h"

#include <chrono>
#include <functional>

namespace varnholm {
class Clock;
}

namespace varnholm::rx::detail {

/// Clock::Schedule behind a declaration, so that the timed operators need no Qt header.
Disposable Schedule(Clock& clock, std::chrono::milliseconds delay, std::function<void()> action);

/// Hands `task` to the main thread's event queue; it runs in a later turn of the event loop.
/// Safe from any thread. With no application object the task is dropped.
void PostToMain(std::function<void()> task);

}  // namespace varnholm::rx::detail
