#include "app/travel/TravelViews.h"

#include "shell/binding/ViewFactory.h"
#include "shell/localisation/LocalizedTextLabel.h"
#include "travel/flights/FlightCardControl.h"
#include "travel/flights/FlightDayControl.h"
#include "travel/flights/FlightListControl.h"
#include "travel/flights/FlightSearchControl.h"
#include "travel/flights/FlightsPresenter.h"
#include "travel/home/NoticeTile.h"
#include "travel/home/ServiceButton.h"
#include "travel/home/TravelPresenter.h"
#include "travel/security/TimeViewTravelPresenter.h"

#include <QQmlEngine>

namespace varnholm {

void RegisterTravelQmlTypes() {
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    constexpr const char* uri = "Varnholm.Travel";
    // The shell's text label is how every travel template shows its keys.
    qmlRegisterType<LocalizedTextLabel>(uri, 1, 0, "LocalizedTextLabel");
    qmlRegisterType<FlightsPresenter>(uri, 1, 0, "FlightsPresenter");
    qmlRegisterType<FlightSearchControl>(uri, 1, 0, "FlightSearchControl");
    qmlRegisterType<FlightListControl>(uri, 1, 0, "FlightListControl");
    qmlRegisterType<FlightCardControl>(uri, 1, 0, "FlightCardControl");
    qmlRegisterType<FlightDayControl>(uri, 1, 0, "FlightDayControl");
    qmlRegisterType<TravelPresenter>(uri, 1, 0, "TravelPresenter");
    qmlRegisterType<TimeViewTravelPresenter>(uri, 1, 0, "TimeViewTravelPresenter");
    qmlRegisterType<ServiceButton>(uri, 1, 0, "ServiceButton");
    qmlRegisterType<NoticeTile>(uri, 1, 0, "NoticeTile");
}

void AddTravelViewMappings(ViewFactory& factory) {
    factory.AddMapping<FlightsPresenterVM, FlightsPresenter>(QStringLiteral("screens/FlightsPresenter"));
    factory.AddMapping<FlightListVM, FlightListControl>(QStringLiteral("controls/FlightListControl"));
    factory.AddMapping<FlightCardVM, FlightCardControl>(QStringLiteral("controls/FlightCardRow"));
    factory.AddMapping<FlightDayVM, FlightDayControl>(QStringLiteral("controls/FlightDayRow"));
}

}  // namespace varnholm
