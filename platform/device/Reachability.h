#pragma once

#include "platform/rx/Observable.h"

namespace varnholm::device {

enum class NetworkReachability { NotReachable, ReachableViaCarrier, ReachableViaLocalArea };

/// Whether the device has a network at all; says nothing about whether a server answers.
class Reachability {
public:
    virtual ~Reachability() = default;

    virtual NetworkReachability Current() const = 0;
    /// The current state at once inside Subscribe, then each change, on the main thread.
    virtual rx::Observable<NetworkReachability> Changes() const = 0;
};

}  // namespace varnholm::device
