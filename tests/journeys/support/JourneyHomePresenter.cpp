#include "tests/journeys/support/JourneyHomePresenter.h"

#include "shell/navigation/ViewManager.h"

#include <QQmlEngine>

namespace varnholm::testing {

void RegisterJourneyHome(App::Options& options) {
    static const bool registered = [] {
        qmlRegisterType<JourneyHomePresenter>("Varnholm.Journeys", 1, 0, "JourneyHomePresenter");
        qmlRegisterType<JourneyDetailsPresenter>("Varnholm.Journeys", 1, 0, "JourneyDetailsPresenter");
        return true;
    }();
    (void)registered;
    options.registerFeatures = [](App& app) {
        app.RegisterPresenter(&JourneyHomePresenter::staticMetaObject, QStringLiteral("JourneyHomePresenter"));
        app.SetHomePresenter(&JourneyHomePresenter::staticMetaObject);
        app.Navigation().ViewFactory().AddMapping<JourneyDetailsVM, JourneyDetailsPresenter>(
            QStringLiteral("screens/JourneyDetailsPresenter"));
    };
}

}  // namespace varnholm::testing
