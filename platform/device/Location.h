#pragma once

namespace varnholm::device {

/// The device's location service. Main thread only.
class Location {
public:
    /// The values are the platform's own status codes.
    enum class Status { Stopped = 0, Initializing = 1, Running = 2, Failed = 3 };

    /// The last fix: degrees, and accuracies in metres.
    struct Fix {
        double latitude = 0;
        double longitude = 0;
        double horizontalAccuracy = 0;
        double verticalAccuracy = 0;
    };

    virtual ~Location() = default;

    /// Whether the user allows the app to use the device's position at all.
    virtual bool IsEnabledByUser() const = 0;
    /// Starts the service; fixes come at least `updateDistance` metres apart.
    virtual void Start(double desiredAccuracy, double updateDistance) = 0;
    virtual void Stop() = 0;
    virtual Status GetStatus() const = 0;
    virtual Fix LastFix() const = 0;
};

}  // namespace varnholm::device
