/*
 * Plugs the parking screens into the app: it registers their QML types, maps view models to views,
 * shares the parking environment and sets the menu route. The route leads to OpenNotice, which
 * builds an end-of-life view model from the feature's services and shows it. The reservation flow
 * is opened separately through OpenReservation or OpenReservationFor, which go through the current
 * ViewManager rather than the app passed in. Register has to run before these screens are opened,
 * since their types and mappings come from it.
 */
#include "app/parking/ParkingFeature.h"

#include "app/App.h"
#include "app/ShoppingFeature.h"
#include "parking/addons/ParkingAddonButtonControl.h"
#include "parking/addons/ParkingAddonHost.h"
#include "parking/addons/ParkingAddonSelectionPage.h"
#include "parking/carwash/ParkingCarWashPage.h"
#include "parking/carwash/ParkingCarWashTypeControl.h"
#include "parking/contact/ParkingContactDetailsPage.h"
#include "parking/handoff/ParkingEndOfLifePresenter.h"
#include "parking/map/ParkingMapPresenter.h"
#include "parking/places/ParkingPlaceControl.h"
#include "parking/places/ParkingPlaceHost.h"
#include "parking/places/ParkingPlacesContainerControl.h"
#include "parking/premium/ParkingPremiumLanePage.h"
#include "parking/premium/PassengerInputControl.h"
#include "parking/receipt/ParkingReceiptDetailsPresenter.h"
#include "parking/reservation/ParkingMaintenancePresenter.h"
#include "parking/reservation/ParkingPresenter.h"
#include "parking/times/ParkingPlaceTimePage.h"
#include "parking/times/ParkingTimesControl.h"
#include "shell/binding/ViewFactory.h"
#include "shell/localisation/LocalizationManager.h"
#include "shell/localisation/LocalizedTextLabel.h"
#include "shell/navigation/ViewManager.h"
#include "shell/util/ManagerRegistry.h"

#include <QQmlEngine>
#include <QUrl>

namespace varnholm {

void RegisterParkingQmlTypes() {
    // Register and direct callers may both come here; the flag makes repeat calls return without
    // registering the types again.
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    // The receipt's code shows the shopping screens' loading view while it loads.
    RegisterShoppingQmlTypes();
    // QML files see these types only by importing this module name, so it and the type names must
    // match what the templates write.
    constexpr const char* uri = "Varnholm.Parking";
    qmlRegisterType<ParkingEndOfLifePresenter>(uri, 1, 0, "ParkingEndOfLifePresenter");
    qmlRegisterType<ParkingMapPresenter>(uri, 1, 0, "ParkingMapPresenter");
    qmlRegisterType<ParkingReceiptDetailsPresenter>(uri, 1, 0, "ParkingReceiptDetailsPresenter");
    qmlRegisterType<ParkingMaintenancePresenter>(uri, 1, 0, "ParkingMaintenancePresenter");
    qmlRegisterType<ParkingPresenter>(uri, 1, 0, "ParkingPresenter");
    qmlRegisterType<ParkingPlaceTimePage>(uri, 1, 0, "ParkingPlaceTimePage");
    qmlRegisterType<ParkingTimesControl>(uri, 1, 0, "ParkingTimesControl");
    qmlRegisterType<ParkingPlacesContainerControl>(uri, 1, 0, "ParkingPlacesContainerControl");
    qmlRegisterType<ParkingPlaceControl>(uri, 1, 0, "ParkingPlaceControl");
    qmlRegisterType<ParkingPlaceHost>(uri, 1, 0, "ParkingPlaceHost");
    qmlRegisterType<ParkingContactDetailsPage>(uri, 1, 0, "ParkingContactDetailsPage");
    qmlRegisterType<ParkingAddonHost>(uri, 1, 0, "ParkingAddonHost");
    qmlRegisterType<ParkingAddonSelectionPage>(uri, 1, 0, "ParkingAddonSelectionPage");
    qmlRegisterType<ParkingAddonButtonControl>(uri, 1, 0, "ParkingAddonButtonControl");
    qmlRegisterType<ParkingPremiumLanePage>(uri, 1, 0, "ParkingPremiumLanePage");
    qmlRegisterType<PassengerInputControl>(uri, 1, 0, "PassengerInputControl");
    qmlRegisterType<ParkingCarWashPage>(uri, 1, 0, "ParkingCarWashPage");
    qmlRegisterType<ParkingCarWashTypeControl>(uri, 1, 0, "ParkingCarWashTypeControl");
    // The shell's text label is how the parking templates show their keys.
    qmlRegisterType<LocalizedTextLabel>(uri, 1, 0, "LocalizedTextLabel");
}

ParkingFeature::ParkingFeature(Services services) : services_(std::move(services)) {}

void ParkingFeature::Register(App& app) {
    // Types go first, because a template that uses them fails to load while they are unknown to
    // the QML engine.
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
    // The pages and controls from here on are mapped without a template path, unlike the
    // presenters above.
    factory.AddMapping<ParkingPlaceTimePageViewModel, ParkingPlaceTimePage>();
    factory.AddMapping<ParkingTimesControlViewModel, ParkingTimesControl>();
    factory.AddMapping<ParkingPlacesContainerControlViewModel, ParkingPlacesContainerControl>();
    factory.AddMapping<ParkingPlaceControlViewModel, ParkingPlaceControl>();
    factory.AddMapping<ParkingContactDetailsPageViewModel, ParkingContactDetailsPage>();
    factory.AddMapping<ParkingAddonHostVM, ParkingAddonHost>();
    factory.AddMapping<ParkingAddonSelectionPageVM, ParkingAddonSelectionPage>();
    factory.AddMapping<ParkingAddonButtonVM, ParkingAddonButtonControl>();
    factory.AddMapping<ParkingPremiumLanePageViewModel, ParkingPremiumLanePage>();
    factory.AddMapping<PassengerInputViewModel, PassengerInputControl>();
    factory.AddMapping<ParkingCarWashPageViewModel, ParkingCarWashPage>();
    factory.AddMapping<ParkingCarWashTypeControlViewModel, ParkingCarWashTypeControl>();
    // The registry gets its own copy of the environment, so a later change to services_.parking
    // would not reach it. With no current registry the environment isn't placed, and the rest of
    // the registration goes on.
    if (ManagerRegistry* registry = ManagerRegistry::Current()) {
        registry->Place(std::make_shared<parking::ParkingEnvironment>(services_.parking));
    }
    // The route keeps the this pointer and a reference to app, so the feature must stay alive for
    // as long as the menu can call it.
    app.SetMenuRoute(App::MenuRoute::Parking, [this, &app] { OpenNotice(app); });
}

void ParkingFeature::OpenReservation(App& app) {
    (void)app;
    // Each call makes a new view model; OpenReservationFor is the way to show an existing one.
    OpenReservationFor(std::make_shared<ParkingPresenterViewModel>());
}

void ParkingFeature::OpenReservationFor(const std::shared_ptr<ParkingPresenterViewModel>& reservation) {
    // Without a running ViewManager the request is dropped silently.
    if (const auto manager = ViewManager::Instance()) {
        manager->AddContentPresenter(reservation);
    }
}

void ParkingFeature::OpenNotice(App& app) const {
    ParkingEndOfLifeVM::Environment environment;
    environment.websiteSettings = services_.websiteSettings;
    // Read when the view model asks, not when the notice is built, so it follows a language loaded
    // in between.
    environment.languageCode = [&app] { return app.Localization().Package().LoadedLanguageCode(); };
    environment.openUrlAsSignedIn = services_.openUrlAsSignedIn;
    if (!environment.openUrlAsSignedIn) {
        // The fallback ignores the token parameter and opens the bare address. It holds a copy of
        // openUrl, which may itself be empty; then the call does nothing.
        environment.openUrlAsSignedIn = [open = app.GetOptions().services.openUrl](const QString& url, const QString&) {
            if (open) {
                open(QUrl(url));
            }
        };
    }
    app.Navigation().AddContentPresenter(std::make_shared<ParkingEndOfLifeVM>(std::move(environment)));
}

}  // namespace varnholm
