#pragma once

#include "platform/rx/Observable.h"

#include <chrono>
#include <cstdint>

namespace varnholm {
class Clock;
}

namespace varnholm::rx {

/// Emits 0 once `delay` has passed on `clock`, then ends.
Observable<std::int64_t> Timer(Clock& clock, std::chrono::milliseconds delay);

/// Emits 0 after `delay`, then 1, 2, ... every `period`; the ticks keep to the grid of `period`
/// rather than drifting with late wake-ups. Only disposal stops it.
Observable<std::int64_t> Timer(Clock& clock, std::chrono::milliseconds delay, std::chrono::milliseconds period);

/// Emits 0, 1, 2, ... every `period`, the first after one period.
Observable<std::int64_t> Interval(Clock& clock, std::chrono::milliseconds period);

}  // namespace varnholm::rx
