#pragma once

#include "platform/device/AppLifecycle.h"

namespace varnholm::device {

/// On the desktop, moving to the background minimises the app's windows.
class DesktopAppLifecycle final : public AppLifecycle {
public:
    explicit DesktopAppLifecycle(bool minimiseForReal) : minimiseForReal_(minimiseForReal) {}

    void MoveToBackground() override;

    /// How often the app asked to step aside.
    int BackgroundMoves() const { return moves_; }

private:
    bool minimiseForReal_;
    int moves_ = 0;
};

}  // namespace varnholm::device
