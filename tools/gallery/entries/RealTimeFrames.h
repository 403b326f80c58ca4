#pragma once

#include "platform/time/Clock.h"

#include <functional>

namespace varnholm::gallery {

/// Runs the app's frames until `done` holds or `limitMs` of real time have passed, for entries
/// that wait on what happens outside the app's clock (replies, a web engine's own threads). A
/// manual clock goes no faster than real time here: its polls would otherwise send request after
/// request before the first replies are back, and bury the sandbox under them.
void RunInRealTime(
    Clock& clock, int limitMs, const std::function<bool()>& done = [] { return false; });

}  // namespace varnholm::gallery
