/*
 * Turns the location service and the compass into a stream by polling both on a timer. Nothing
 * starts until someone subscribes; each tick then builds one sample from the current state, and
 * disposing the subscription undoes the start.
 */
#include "travel/map/ObservableLocation.h"

#include "platform/rx/Timer.h"

#include <algorithm>
#include <memory>

namespace varnholm {

rx::Observable<LocationData> ObservableLocation::ObserveLocation(float desiredAccuracy, float updateDistance,
                                                                 std::chrono::milliseconds updateInterval) const {
    // Copied to locals so that the lambda holds the devices and not this object, which may go
    // before the stream does; the devices themselves must outlive it.
    device::Location* location = &location_;
    device::Compass* compass = &compass_;
    Clock* clock = &clock_;
    return rx::Observable<LocationData>::Create([=](rx::Emitter<LocationData> emitter) {
        location->Start(desiredAccuracy, updateDistance);
        compass->SetEnabled(true);
        auto ticks = std::make_shared<rx::Disposable>(
            rx::Timer(*clock, std::chrono::milliseconds(0), updateInterval)
                .Subscribe(
                    [emitter, location, compass](const std::int64_t&) {
                        LocationData sample;
                        // Location switched off by the user is reported as a failure, whatever
                        // state the service is in.
                        if (!location->IsEnabledByUser()) {
                            sample.status = int(device::Location::Status::Failed);
                        } else if (location->GetStatus() == device::Location::Status::Running) {
                            const device::Location::Fix fix = location->LastFix();
                            sample.status = int(device::Location::Status::Running);
                            sample.latitude = float(fix.latitude);
                            sample.longitude = float(fix.longitude);
                            // The worse of the two accuracies counts: 5 across and 12 in height
                            // give 12.
                            sample.accuracy = float(std::max(fix.horizontalAccuracy, fix.verticalAccuracy));
                            sample.heading = float(compass->TrueHeading());
                        } else {
                            sample.status = int(location->GetStatus());
                        }
                        emitter.OnNext(sample);
                    },
                    [emitter](rx::Error error) { emitter.OnError(error); }));
        return rx::Disposable([ticks, location, compass] {
            // The timer ends first, so that no tick reads devices already stopped.
            ticks->Dispose();
            compass->SetEnabled(false);
            location->Stop();
        });
    });
}

}  // namespace varnholm
