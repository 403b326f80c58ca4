#include "tests/journeys/support/JourneyHomePresenter.h"

#include "services/storage/Service.h"
#include "shell/navigation/ViewManager.h"

#include <QQmlEngine>

namespace varnholm::testing {

void RegisterJourneyHome(App::Options& options) {
    // A local static is initialised once per process, so a second call skips the QML registration
    // but still sets the hook on its own options.
    static const bool registered = [] {
        qmlRegisterType<JourneyHomePresenter>("Varnholm.Journeys", 1, 0, "JourneyHomePresenter");
        qmlRegisterType<JourneyDetailsPresenter>("Varnholm.Journeys", 1, 0, "JourneyDetailsPresenter");
        qmlRegisterType<JourneyMapPresenter>("Varnholm.Journeys", 1, 0, "JourneyMapPresenter");
        return true;
    }();
    (void)registered;
    options.registerFeatures = [](App& app) {
        app.RegisterPresenter(&JourneyHomePresenter::staticMetaObject, QStringLiteral("JourneyHomePresenter"));
        app.SetHomePresenter(&JourneyHomePresenter::staticMetaObject);
        app.RegisterPresenter(&JourneyMapPresenter::staticMetaObject, QStringLiteral("JourneyMapPresenter"));
        app.SetMapPresenter(&JourneyMapPresenter::staticMetaObject);
        app.SetServiceOnMapSelector([](IPresenter* map, const std::shared_ptr<const Service>& service) {
            // The cast gives null for any other kind of map presenter, and the selection is then
            // ignored.
            if (auto* stand = dynamic_cast<JourneyMapPresenter*>(map)) {
                stand->highlighted = service->Id();
            }
        });
        app.Navigation().ViewFactory().AddMapping<JourneyDetailsVM, JourneyDetailsPresenter>(
            QStringLiteral("screens/JourneyDetailsPresenter"));
    };
}

}  // namespace varnholm::testing
