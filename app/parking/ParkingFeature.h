#pragma once

#include "parking/common/ParkingEnvironment.h"
#include "parking/handoff/ParkingEndOfLifeVM.h"
#include "parking/reservation/ParkingPresenterViewModel.h"

#include <functional>

namespace varnholm {

class App;

/// The parking templates' types, for the app and for tests that build parking controls.
void RegisterParkingQmlTypes();

/// The parking screens inside the app: their templates and view mappings, the side menu's
/// parking entry, which opens the web notice, and the reservation flow's environment.
class ParkingFeature {
public:
    struct Services {
        /// The website-settings repository's read (`GetOrFetchByDefaultId`).
        std::function<rx::Observable<std::shared_ptr<AppWebsiteSettings>>()> websiteSettings;
        /// The signed-in web hand-off; without it the page opens plainly through the app's `openUrl`.
        std::function<void(const QString& url, const QString& tokenParameter)> openUrlAsSignedIn;
        /// What the reservation, the add-ons and the receipt reach of the app.
        parking::ParkingEnvironment parking;
    };

    explicit ParkingFeature(Services services);

    /// Called from the app's feature registration, before the shell starts.
    void Register(App& app);

    /// Opens the in-app parking reservation (no menu entry leads there in this build).
    static void OpenReservation(App& app);
    /// Opens the reservation screen of a given reservation, in the running app.
    static void OpenReservationFor(const std::shared_ptr<ParkingPresenterViewModel>& reservation);

private:
    void OpenNotice(App& app) const;

    Services services_;
};

}  // namespace varnholm
