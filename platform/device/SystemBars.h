#pragma once

namespace varnholm::device {

/// How a system bar shows. Unknown makes the platform apply the next state afresh.
enum class SystemBarState { Unknown, Visible, Translucent, Hidden };

/// The colour of the status bar's own icons and texts.
enum class StatusBarStyle { DarkContent, LightContent };

/// The phone's status bar at the top and navigation bar at the bottom. Main thread only.
class SystemBars {
public:
    virtual ~SystemBars() = default;

    virtual void SetStatusBarState(SystemBarState state) = 0;
    virtual void SetNavigationBarState(SystemBarState state) = 0;
    virtual void SetStatusBarStyle(StatusBarStyle style) = 0;
    virtual SystemBarState StatusBarState() const = 0;
    virtual SystemBarState NavigationBarState() const = 0;
    virtual StatusBarStyle Style() const = 0;
};

}  // namespace varnholm::device
