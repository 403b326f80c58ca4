#include "app/parking/ParkingFeature.h"

#include "app/App.h"
#include "app/ControlKit.h"
#include "app/ShoppingFeature.h"
#include "parking/handoff/ParkingEndOfLifePresenter.h"
#include "parking/map/ParkingMapPresenter.h"
#include "parking/receipt/ParkingReceiptDetailsPresenter.h"
#include "parking/reservation/ParkingMaintenancePresenter.h"
#include "parking/reservation/ParkingPresenter.h"
#include "shell/util/ManagerRegistry.h"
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
    // The receipt's code shows the shopping screens' loading view while it loads.
    RegisterShoppingQmlTypes();
    constexpr const char* uri = "Varnholm.Parking";
    qmlRegisterType<ParkingEndOfLifePresenter>(uri, 1, 0, "ParkingEndOfLifePresenter");
    qmlRegisterType<ParkingMapPresenter>(uri, 1, 0, "ParkingMapPresenter");
    qmlRegisterType<ParkingReceiptDetailsPresenter>(uri, 1, 0, "ParkingReceiptDetailsPresenter");
    qmlRegisterType<ParkingMaintenancePresenter>(uri, 1, 0, "ParkingMaintenancePresenter");
    qmlRegisterType<ParkingPresenter>(uri, 1, 0, "ParkingPresenter");
    // The shell's text label is how the parking templates show their keys.
    qmlRegisterType<LocalizedTextLabel>(uri, 1, 0, "LocalizedTextLabel");
}

}  // namespace

ParkingFeature::ParkingFeature(Services services) : services_(std::move(services)) {}

void ParkingFeature::Register(App& app) {
    // The notice is built from the control kit's label, button and stack.
    RegisterControlKitQmlTypes();
    RegisterControlKitMappings(app.Navigation().ViewFactory());
    RegisterParkingQmlTypes();
    app.Navigation().ViewFactory().AddMapping<ParkingEndOfLifeVM, ParkingEndOfLifePresenter>(
        QStringLiteral("screens/ParkingEndOfLifePresenter"));
    app.RegisterPresenter(&ParkingMapPresenter::staticMetaObject, QStringLiteral("ParkingMapPresenter"));
    app.RegisterPresenter(&ParkingReceiptDetailsPresenter::staticMetaObject,
                          QStringLiteral("ParkingReceiptDetailsPresenter"));
    ViewFactory& factory = app.Navigation().ViewFactory();
    factory.AddMapping<ParkingMaintenancePresenterVM, ParkingMaintenancePresenter>(
        QStringLiteral("screens/ParkingMaintenancePresenter"));
    factory.AddMapping<ParkingPresenterViewModel, ParkingPresenter>(QStringLiteral("screens/ParkingPresenter"));
    if (ManagerRegistry* registry = ManagerRegistry::Current()) {
        registry->Place(std::make_shared<parking::ParkingEnvironment>(services_.parking));
    }
    app.SetMenuRoute(App::MenuRoute::Parking, [this, &app] { OpenNotice(app); });
}

void ParkingFeature::OpenReservation(App& app) {
    app.Navigation().AddContentPresenter(std::make_shared<ParkingPresenterViewModel>());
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
