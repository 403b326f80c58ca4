#pragma once

#include <chrono>
#include <functional>

namespace varnholm::test {

/// Runs the main thread's event loop until `condition` holds or `limit` has passed; returns
/// whether it holds. For results that arrive from another thread through queued calls.
bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit = std::chrono::seconds(10));

}  // namespace varnholm::test
