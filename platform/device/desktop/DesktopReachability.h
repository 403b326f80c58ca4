#pragma once

#include "platform/device/Reachability.h"
#include "platform/rx/Subject.h"

#include <memory>

class QObject;

namespace varnholm::device {

/// Follows the desktop's network state through Qt's network information when asked to and when the
/// system can tell; otherwise, and until a test sets it, the network counts as reachable, so that a
/// desktop without a network monitor still talks to the sandbox on loopback.
class DesktopReachability final : public Reachability {
public:
    explicit DesktopReachability(bool followSystem);
    ~DesktopReachability() override;

    NetworkReachability Current() const override { return state_.Value(); }
    rx::Observable<NetworkReachability> Changes() const override { return state_.AsObservable(); }

    /// Sets the state and stops following the system.
    void Set(NetworkReachability reachability);

private:
    void Announce(NetworkReachability reachability);

    rx::BehaviorSubject<NetworkReachability> state_{NetworkReachability::ReachableViaLocalArea};
    std::unique_ptr<QObject> connection_;
};

}  // namespace varnholm::device
