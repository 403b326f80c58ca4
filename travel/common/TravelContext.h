#pragma once

#include "platform/device/Compass.h"
#include "platform/device/Location.h"
#include "platform/time/Clock.h"
#include "platform/web/WebView.h"
#include "shell/localisation/FormatManager.h"
#include "shell/localisation/LocalizationPackage.h"
#include "travel/common/TravelServices.h"

#include <QDateTime>
#include <QUrl>

#include <functional>
#include <memory>

namespace varnholm {

namespace scene {
class SceneObject;
}

/// What the travel screens use of the app: its clock, texts and formats, the airport clock, and
/// the services behind the boards, the followed flights and analytics. The app object owns every
/// part and outlives the screens.
struct TravelContext {
    Clock& clock;
    const LocalizationPackage& texts;
    const FormatManager& formats;
    /// The server-corrected time in airport local time.
    std::function<QDateTime()> serverTime;
    IFlightBoard& flightBoard;
    IFollowedFlights& followedFlights;
    ITravelAnalytics& analytics;
    ISecurityData& security;
    /// Opens an address outside the app (the browser, the dialler).
    std::function<void(const QUrl&)> openExternal;
    /// Opens the security forecast screen above the current one.
    std::function<void()> openSecurityForecast;
    /// Opens the screen that a screen configuration resource names (the store landing pages).
    std::function<void(const QString& configuration)> openConfiguredScreen;
    /// The operator's settings that the travel screens read.
    struct Settings {
        QUrl websiteEnglish;
        QUrl websiteFinnish;
        /// The terms-of-use page: "{0}" the language code, "{1}" the page name.
        QString termsOfUsePattern;
        QString termsOfUsePageEnglish;
        QString termsOfUsePageFinnish;
        /// The web map page, without its language parameter.
        QUrl mapBaseUrl;
        /// The information desk's id in the services directory.
        QString infoServiceId;
        /// The operator's contact phone number.
        QString contactPhoneNumber;
    } settings;
    /// Parts that only some screens use; a screen without its part shows nothing of it.
    INewsData* news = nullptr;
    IServicesDirectory* servicesDirectory = nullptr;
    ITravelPreferences* preferences = nullptr;
    device::Location* location = nullptr;
    device::Compass* compass = nullptr;
    /// Builds the map's web view inside an object; the platform's own when empty.
    std::function<std::unique_ptr<web::WebView>(scene::SceneObject* container)> createWebView;
};

/// The operator's terms-of-use page in the current language: Finnish has its own page name.
QUrl TermsOfUseUrl(const TravelContext& context);

/// The travel context of the running app, for components that templates place; null outside one.
std::shared_ptr<TravelContext> RunningTravelContext();

}  // namespace varnholm
