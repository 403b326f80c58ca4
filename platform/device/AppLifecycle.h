#pragma once

namespace varnholm::device {

/// The app's place among the device's tasks. The app never quits on its own; it steps aside.
class AppLifecycle {
public:
    virtual ~AppLifecycle() = default;

    /// Moves the app to the background, as the home button would.
    virtual void MoveToBackground() = 0;
};

}  // namespace varnholm::device
