#include "tests/journeys/support/JourneyHomePresenter.h"

#include <QQmlEngine>

namespace varnholm::testing {

void RegisterJourneyHome(App::Options& options) {
    static const int registered =
        qmlRegisterType<JourneyHomePresenter>("Varnholm.Journeys", 1, 0, "JourneyHomePresenter");
    (void)registered;
    options.registerFeatures = [](App& app) {
        app.RegisterPresenter(&JourneyHomePresenter::staticMetaObject, QStringLiteral("JourneyHomePresenter"));
        app.SetHomePresenter(&JourneyHomePresenter::staticMetaObject);
    };
}

}  // namespace varnholm::testing
