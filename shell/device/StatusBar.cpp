/*
 * Reserves the strip's height in the layout and sends the wanted bar states to the device's
 * services. Creation sends them plainly, while regained focus and resuming first reset the
 * navigation bar's state. Without a current device the bars are left alone and the height is 0.
 */
#include "shell/device/StatusBar.h"

#include "shell/device/DeviceContext.h"

namespace varnholm {

double StatusBar::HeightInPixels() const {
    const auto device = DeviceContext::Current();
    return device ? device->Insets().top * device->ScaleFactor() : 0;
}

double StatusBar::Height() const {
    const auto device = DeviceContext::Current();
    // Undoes the multiplication in HeightInPixels: a top inset of 24 at scale 3 is 72 pixels and
    // comes back as 24 units.
    return device ? HeightInPixels() / device->ScaleFactor() : 0;
}

void StatusBar::OnCreated() {
    ApplySystemBars(false);
    if (_layoutElement) {
        _layoutElement->SetMinHeight(Height());
        _layoutElement->SetPreferredHeight(Height());
    }
}

void StatusBar::OnFocusChanged(bool hasFocus) {
    if (hasFocus) {
        ApplySystemBars(true);
    }
}

void StatusBar::OnPauseChanged(bool paused) {
    if (!paused) {
        ApplySystemBars(true);
    }
}

void StatusBar::ApplySystemBars(bool forget) {
    const auto device = DeviceContext::Current();
    if (!device) {
        return;
    }
    device::SystemBars& bars = device->Services().SystemBars();
    if (forget) {
        // An unknown state first makes the platform apply the next one afresh.
        bars.SetNavigationBarState(device::SystemBarState::Unknown);
    }
    bars.SetStatusBarState(device::SystemBarState::Translucent);
    bars.SetNavigationBarState(device::SystemBarState::Visible);
}

}  // namespace varnholm
