/*
 * Connects the travel controls to their QML templates in two steps. The first function publishes
 * the C++ control classes as QML types under one module name, and the second fills the view
 * factory's table from view model to control and template path. A mapped control needs both,
 * because its template can only name types that are already registered. Registered controls
 * without a mapping are not reached from a view model through this table.
 */
#include "app/travel/TravelViews.h"

#include "shell/binding/ContentHostControl.h"
#include "shell/binding/ViewFactory.h"
#include "shell/localisation/LocalizedTextLabel.h"
#include "travel/common/LoadingView.h"
#include "travel/contact/ContactUsMapButton.h"
#include "travel/contact/ContactUsPresenter.h"
#include "travel/contact/PhoneNumberButton.h"
#include "travel/flights/FlightCardCellView.h"
#include "travel/flights/FlightCardControl.h"
#include "travel/flights/FlightDatePickerControl.h"
#include "travel/flights/FlightDayControl.h"
#include "travel/flights/FlightDayDividerCellView.h"
#include "travel/flights/FlightListControl.h"
#include "travel/flights/FlightSearchControl.h"
#include "travel/flights/FlightsPresenter.h"
#include "travel/followed/FlightDetailsCardView.h"
#include "travel/followed/MyFlightsScroller.h"
#include "travel/home/BubbleNotification.h"
#include "travel/home/ServiceButton.h"
#include "travel/home/ServiceButtonsHost.h"
#include "travel/home/ServicesPromotionListPresenter.h"
#include "travel/home/TravelPresenter.h"
#include "travel/map/MapPresenter.h"
#include "travel/news/NewsListItemView.h"
#include "travel/news/NewsroomPresenter.h"
#include "travel/news/TrafficNewsBoxPresenter.h"
#include "travel/news/TrafficNewsPresenter.h"
#include "travel/security/AxisImage.h"
#include "travel/security/CatmullRomGraph.h"
#include "travel/security/ForecastGraphCard.h"
#include "travel/security/ForecastGraphPage.h"
#include "travel/security/GraphAreaShading.h"
#include "travel/security/GraphAxis.h"
#include "travel/security/GraphIndicator.h"
#include "travel/security/GraphPoint.h"
#include "travel/security/SecurityForecastPresenter.h"
#include "travel/security/SecurityForecastTabPage.h"
#include "travel/security/SecurityForecastTimeUpdater.h"
#include "travel/security/TimeViewTravelPresenter.h"

#include "ui/controls/GraphicAspectRatioFitter.h"
#include "ui/controls/InfoCardControl.h"

#include <QQmlEngine>

namespace varnholm {

// Has to run before the first template importing the module is loaded, since QML resolves type
// names while it compiles the document. Repeated calls return at the flag.
void RegisterTravelQmlTypes() {
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    // Module name and version 1.0 must match the import line in the templates; renaming it here
    // breaks the templates that import it.
    constexpr const char* uri = "Varnholm.Travel";
    // The shell's text label is how every travel template shows its keys.
    qmlRegisterType<LocalizedTextLabel>(uri, 1, 0, "LocalizedTextLabel");
    // The last argument is the name templates write, here equal to the class name throughout.
    // Renaming a class therefore leaves the templates working only while this string stays the
    // same.
    qmlRegisterType<FlightsPresenter>(uri, 1, 0, "FlightsPresenter");
    qmlRegisterType<FlightSearchControl>(uri, 1, 0, "FlightSearchControl");
    qmlRegisterType<FlightListControl>(uri, 1, 0, "FlightListControl");
    qmlRegisterType<FlightCardControl>(uri, 1, 0, "FlightCardControl");
    qmlRegisterType<FlightDayControl>(uri, 1, 0, "FlightDayControl");
    qmlRegisterType<FlightCardCellView>(uri, 1, 0, "FlightCardCellView");
    qmlRegisterType<FlightDayDividerCellView>(uri, 1, 0, "FlightDayDividerCellView");
    qmlRegisterType<TravelPresenter>(uri, 1, 0, "TravelPresenter");
    qmlRegisterType<TimeViewTravelPresenter>(uri, 1, 0, "TimeViewTravelPresenter");
    qmlRegisterType<ServiceButton>(uri, 1, 0, "ServiceButton");
    qmlRegisterType<ServiceButtonsHost>(uri, 1, 0, "ServiceButtonsHost");
    qmlRegisterType<BubbleNotification>(uri, 1, 0, "BubbleNotification");
    qmlRegisterType<ServicesPromotionListPresenter>(uri, 1, 0, "ServicesPromotionListPresenter");
    // This fitter and the info card further down come from the shared ui controls, and are
    // published under the travel module so that travel templates need no second import for them.
    qmlRegisterType<GraphicAspectRatioFitter>(uri, 1, 0, "GraphicAspectRatioFitter");
    qmlRegisterType<LoadingView>(uri, 1, 0, "LoadingView");
    qmlRegisterType<CatmullRomGraph>(uri, 1, 0, "CatmullRomGraph");
    qmlRegisterType<GraphAreaShading>(uri, 1, 0, "GraphAreaShading");
    qmlRegisterType<GraphAxis>(uri, 1, 0, "GraphAxis");
    qmlRegisterType<AxisImage>(uri, 1, 0, "AxisImage");
    qmlRegisterType<GraphPoint>(uri, 1, 0, "GraphPoint");
    qmlRegisterType<GraphIndicator>(uri, 1, 0, "GraphIndicator");
    qmlRegisterType<ForecastGraphPage>(uri, 1, 0, "ForecastGraphPage");
    qmlRegisterType<ForecastGraphCard>(uri, 1, 0, "ForecastGraphCard");
    qmlRegisterType<SecurityForecastTimeUpdater>(uri, 1, 0, "SecurityForecastTimeUpdater");
    qmlRegisterType<SecurityForecastTabPage>(uri, 1, 0, "SecurityForecastTabPage");
    qmlRegisterType<SecurityForecastPresenter>(uri, 1, 0, "SecurityForecastPresenter");
    qmlRegisterType<ContentHostControl>(uri, 1, 0, "ContentHostControl");
    qmlRegisterType<NewsroomPresenter>(uri, 1, 0, "NewsroomPresenter");
    qmlRegisterType<TrafficNewsPresenter>(uri, 1, 0, "TrafficNewsPresenter");
    qmlRegisterType<TrafficNewsBoxPresenter>(uri, 1, 0, "TrafficNewsBoxPresenter");
    qmlRegisterType<NewsListItemView>(uri, 1, 0, "NewsListItemView");
    qmlRegisterType<InfoCardControl>(uri, 1, 0, "InfoCardControl");
    qmlRegisterType<FlightDatePickerControl>(uri, 1, 0, "FlightDatePickerControl");
    qmlRegisterType<FlightDetailsCardView>(uri, 1, 0, "FlightDetailsCardView");
    qmlRegisterType<MyFlightsScroller>(uri, 1, 0, "MyFlightsScroller");
    qmlRegisterType<MapPresenter>(uri, 1, 0, "MapPresenter");
    qmlRegisterType<ContactUsPresenter>(uri, 1, 0, "ContactUsPresenter");
    qmlRegisterType<ContactUsMapButton>(uri, 1, 0, "ContactUsMapButton");
    qmlRegisterType<PhoneNumberButton>(uri, 1, 0, "PhoneNumberButton");
}

// The table belongs to the factory passed in, so unlike the type registration there is no
// once-only guard, and a second factory needs its own call.
void AddTravelViewMappings(ViewFactory& factory) {
    // Screens and smaller parts are told apart by the folder in the template path. For example, a
    // FlightsPresenterVM is drawn by the FlightsPresenter control from screens/FlightsPresenter.
    factory.AddMapping<FlightsPresenterVM, FlightsPresenter>(QStringLiteral("screens/FlightsPresenter"));
    factory.AddMapping<FlightListVM, FlightListControl>(QStringLiteral("controls/FlightListControl"));
    // The template name differs from the control's here: a FlightCardVM is drawn by
    // FlightCardControl from controls/FlightCardRow, and the day entry below follows the same
    // pattern with FlightDayRow.
    factory.AddMapping<FlightCardVM, FlightCardControl>(QStringLiteral("controls/FlightCardRow"));
    factory.AddMapping<FlightDayVM, FlightDayControl>(QStringLiteral("controls/FlightDayRow"));
    factory.AddMapping<SecurityForecastPresenterVM, SecurityForecastPresenter>(
        QStringLiteral("screens/SecurityForecastPresenter"));
    factory.AddMapping<SecurityForecastTabPageVM, SecurityForecastTabPage>(
        QStringLiteral("controls/SecurityForecastTabPage"));
    factory.AddMapping<NewsroomPresenterVM, NewsroomPresenter>(QStringLiteral("screens/NewsroomPresenter"));
    factory.AddMapping<TrafficNewsPresenterVM, TrafficNewsPresenter>(QStringLiteral("screens/TrafficNewsPresenter"));
    // The date picker's entry is what lets its view model be the content of the popup built in
    // OpenFlightDatePopup.
    factory.AddMapping<FlightDatePickerVM, FlightDatePickerControl>(QStringLiteral("controls/FlightDatePickerControl"));
}

}  // namespace varnholm
