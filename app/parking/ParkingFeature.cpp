#include "app/parking/ParkingFeature.h"

#include "app/App.h"
#include "parking/handoff/ParkingEndOfLifePresenter.h"
#include "parking/map/ParkingMapPresenter.h"
#include "shell/binding/ViewFactory.h"
#include "shell/localisation/LocalizationManager.h"
#include "shell/localisation/LocalizedTextLabel.h"
#include "shell/navigation/ViewManager.h"

#include <QQmlEngine>
#include <QUrl>

namespace varnholm {

namespace {

void RegisterParkingQmlTypes() {
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    constexpr const char* uri = "Varnholm.Parking";
    qmlRegisterType<ParkingEndOfLifePresenter>(uri, 1, 0, "ParkingEndOfLifePresenter");
    qmlRegisterType<ParkingMapPresenter>(uri, 1, 0, "ParkingMapPresenter");
    // The shell's text label is how the parking templates show their keys.
    qmlRegisterType<LocalizedTextLabel>(uri, 1, 0, "LocalizedTextLabel");
}

}  // namespace

ParkingFeature::ParkingFeature(Services services) : services_(std::move(services)) {}

void ParkingFeature::Register(App& app) {
    RegisterParkingQmlTypes();
    app.Navigation().ViewFactory().AddMapping<ParkingEndOfLifeVM, ParkingEndOfLifePresenter>(
        QStringLiteral("screens/ParkingEndOfLifePresenter"));
    app.RegisterPresenter(&ParkingMapPresenter::staticMetaObject, QStringLiteral("ParkingMapPresenter"));
    app.SetMenuRoute(App::MenuRoute::Parking, [this, &app] { OpenNotice(app); });
}

void ParkingFeature::OpenNotice(App& app) const {
    ParkingEndOfLifeVM::Environment environment;
    environment.websiteSettings = services_.websiteSettings;
    environment.languageCode = [&app] { return app.Localization().Package().LoadedLanguageCode(); };
    environment.openUrlAsSignedIn = services_.openUrlAsSignedIn;
    if (!environment.openUrlAsSignedIn) {
        environment.openUrlAsSignedIn = [open = app.GetOptions().services.openUrl](const QString& url, const QString&) {
            if (open) {
                open(QUrl(url));
            }
        };
    }
    app.Navigation().AddContentPresenter(std::make_shared<ParkingEndOfLifeVM>(std::move(environment)));
}

}  // namespace varnholm
