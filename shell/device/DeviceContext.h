#pragma once

#include "platform/device/DeviceServices.h"
#include "shell/device/DeviceMetrics.h"

#include <QSizeF>

#include <functional>
#include <memory>

namespace varnholm {

/// What the device-adaptation components read of the device: its system bars and safe area, the
/// screen in pixels and its density, and the scale that the canvas really has. The app object
/// places one in its registry; a component that finds none leaves its rectangle as authored.
class DeviceContext {
public:
    struct Screen {
        /// The screen in pixels.
        std::function<QSizeF()> pixels;
        /// Dots per inch, 0 when the platform reports none.
        std::function<double()> dpi;
        /// Pixels per canvas unit, as the canvas is really scaled.
        std::function<double()> scale;
    };

    DeviceContext(device::DeviceServices& services, Screen screen) : services_(services), screen_(std::move(screen)) {}

    /// The context of the running app, or null.
    static std::shared_ptr<DeviceContext> Current();

    device::DeviceServices& Services() const { return services_; }
    QSizeF ScreenPixels() const { return screen_.pixels ? screen_.pixels() : QSizeF(375, 667); }
    double Dpi() const { return screen_.dpi ? screen_.dpi() : 0; }
    /// Pixels per canvas unit, as the canvas is really scaled (1 when nobody says).
    double ScaleFactor() const;
    /// The safe area's insets in canvas units, each at least 0: the top one is what the status
    /// strip and a notch cover, the bottom one what the navigation bar covers.
    DeviceMetrics::SafeAreaInsets Insets() const;

private:
    device::DeviceServices& services_;
    Screen screen_;
};

}  // namespace varnholm
