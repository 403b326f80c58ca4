#pragma once

#include "shell/chrome/TitleBarOptions.h"

#include <optional>

namespace varnholm {

/// The status-bar style asked of iOS. This build runs on no iPhone, so it only remembers the
/// last style set, which is all that the title bar needs to avoid asking twice.
class iOSStatusBar {
public:
    /// Stores `style` when it differs from the last one set; true when it did.
    bool SetStyle(iOSStatusBarStyle style) {
        if (_lastSetStyle == style) {
            return false;
        }
        _lastSetStyle = style;
        return true;
    }
    std::optional<iOSStatusBarStyle> LastSetStyle() const { return _lastSetStyle; }

private:
    std::optional<iOSStatusBarStyle> _lastSetStyle;
};

}  // namespace varnholm
