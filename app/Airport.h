#pragma once

#include "app/App.h"
#include "app/AppSettings.h"
#include "platform/device/DeviceServices.h"
#include "platform/device/SecureStore.h"

#include <QSize>
#include <QString>

#include <functional>
#include <memory>

namespace varnholm {

class BackendServices;
class Clock;

/// One running app as a traveller gets it: the services built from the settings, every feature
/// registered, the app object with its banners and the models' context. The program, the gallery
/// and the journeys all build the app through this one class. Main thread only.
class Airport {
public:
    struct Options {
        AppSettings settings;
        /// The clock of the services and the app; outlives the airport. The system clock when null.
        Clock* clock = nullptr;
        /// "en" or "fi"; the settings' language (or the device's) when empty.
        QString language;
        QSize windowSize{375, 667};
        /// The device services; the desktop's own when null.
        std::unique_ptr<device::DeviceServices> device;
        /// Protected storage of the remembered login; the desktop keyring when null.
        std::unique_ptr<device::SecureStore> secureStore;
        /// Runs once the services exist and before the app starts: tests prepare stored state here.
        std::function<void(BackendServices&)> beforeStart;
    };

    /// Fails (throws std::runtime_error) when the services cannot start, such as an unreadable
    /// authority bundle.
    explicit Airport(Options options);
    /// Ends the app first, then the features, then the services, which flush their save files.
    ~Airport();
    Airport(const Airport&) = delete;
    Airport& operator=(const Airport&) = delete;

    App& GetApp() const;
    BackendServices& Services() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace varnholm
