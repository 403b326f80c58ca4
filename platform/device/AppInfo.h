#pragma once

#include <QString>

namespace varnholm::device {

/// What the app knows of itself and the system it runs on.
class AppInfo {
public:
    virtual ~AppInfo() = default;

    /// The running platform's name as the backend knows it: "Android" or "iOS".
    virtual QString RunningPlatform() const = 0;
    /// The app's version, such as "1.0.0".
    virtual QString AppVersion() const = 0;
};

}  // namespace varnholm::device
