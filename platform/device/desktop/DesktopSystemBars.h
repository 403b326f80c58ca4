#pragma once

#include "platform/device/SystemBars.h"

#include <vector>

namespace varnholm::device {

/// A desktop window has no system bars: their states are kept, every change in order.
class DesktopSystemBars final : public SystemBars {
public:
    struct Change {
        bool statusBar;  // false: the navigation bar
        SystemBarState state;
        bool operator==(const Change&) const = default;
    };

    void SetStatusBarState(SystemBarState state) override {
        status_ = state;
        changes_.push_back({true, state});
    }
    void SetNavigationBarState(SystemBarState state) override {
        navigation_ = state;
        changes_.push_back({false, state});
    }
    void SetStatusBarStyle(StatusBarStyle style) override { style_ = style; }
    SystemBarState StatusBarState() const override { return status_; }
    SystemBarState NavigationBarState() const override { return navigation_; }
    StatusBarStyle Style() const override { return style_; }

    const std::vector<Change>& Changes() const { return changes_; }

private:
    SystemBarState status_ = SystemBarState::Visible;
    SystemBarState navigation_ = SystemBarState::Visible;
    StatusBarStyle style_ = StatusBarStyle::LightContent;
    std::vector<Change> changes_;
};

}  // namespace varnholm::device
