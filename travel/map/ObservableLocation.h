#pragma once

#include "platform/device/Compass.h"
#include "platform/device/Location.h"
#include "platform/rx/Observable.h"
#include "platform/time/Clock.h"

#include <chrono>

namespace varnholm {

/// One reading of the device's position: the platform's service status (0 stopped, 1 initialising,
/// 2 running, 3 failed), degrees, metres and the compass heading; −1 in the numbers when unknown.
struct LocationData {
    int status = 0;
    float latitude = -1;
    float longitude = -1;
    float accuracy = -1;
    float heading = -1;
    friend bool operator==(const LocationData&, const LocationData&) = default;
};

/// The device's location service and compass as a stream of readings.
class ObservableLocation {
public:
    ObservableLocation(device::Location& location, device::Compass& compass, Clock& clock)
        : location_(location), compass_(compass), clock_(clock) {}

    /// Per subscription: starts the service and the compass, reads at once and then every
    /// `updateInterval`, and stops both when the subscription ends.
    rx::Observable<LocationData> ObserveLocation(float desiredAccuracy, float updateDistance,
                                                 std::chrono::milliseconds updateInterval) const;

private:
    device::Location& location_;
    device::Compass& compass_;
    Clock& clock_;
};

}  // namespace varnholm
