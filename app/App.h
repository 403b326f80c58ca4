#pragma once

#include "app/AppSettings.h"
#include "platform/rx/Observable.h"
#include "services/backend/ConfigurationModels.h"
#include "shell/screens/IPresenter.h"

#include <QSize>
#include <QUrl>

#include <functional>
#include <map>
#include <memory>
#include <typeindex>

class QQuickWindow;

namespace varnholm {

class Clock;
class ViewManager;
class OverlayManager;
class ApplicationManager;
class LocalizationManager;
class ShellController;
class Service;
class ViewFactory;

namespace scene {
class Scene;
}
namespace device {
class DeviceServices;
}

/// The whole app: every manager, the scene and the shell belong to this one object, so that a test
/// can start, stop and start the app again in one process.
class App {
public:
    /// What the services layer supplies; a part left empty is simply not used.
    struct Services {
        std::function<bool()> isFirstRun;
        std::function<void()> clearFirstRun;
        std::function<bool()> isLoggedIn;
        std::function<rx::Observable<std::shared_ptr<NewsroomConfiguration>>()> newsroomConfig;
        std::function<rx::Observable<std::shared_ptr<AppUpdate>>(const QString& platform)> minimumVersion;
        std::function<std::shared_ptr<AppUpdate>()> loadStoredMinimumVersion;
        std::function<void(const AppUpdate&)> storeMinimumVersion;
        std::function<bool()> hasNetwork;
        std::function<void(const QUrl&)> openUrl;
        std::function<void()> moveTaskToBack;
        std::function<void(const QString&)> screenView;
        /// Every update of the translations repository, and the request that fills it once.
        std::optional<rx::Observable<std::vector<std::shared_ptr<const LocalizedStringData>>>> translationUpdates;
        std::function<void()> fetchTranslations;
        /// The title bar's news badge: crisis news, when the user last read them (UTC) and the server's now.
        std::function<rx::Observable<std::vector<NewsPost>>()> crisisNews;
        std::function<QDateTime()> newsRead;
        std::function<void(const QDateTime&)> setNewsRead;
        std::function<QDateTime()> serverUtcNow;
        /// The cart's item count, for the title bar's badge.
        std::optional<rx::Observable<int>> cartCount;
        /// The device's services for the status strip, safe area and keyboard lift; without them
        /// the shell keeps its rectangles as authored.
        device::DeviceServices* device = nullptr;
    };

    struct Options {
        AppSettings settings;
        /// The clock of every timer and frame; the app's own system clock when null.
        Clock* clock = nullptr;
        QSize windowSize{375, 667};
        /// "en" or "fi"; the settings' language (or the device's) when empty.
        QString language;
        Services services;
        /// Registers the features' view models, routes and screens with the shell.
        std::function<void(App&)> registerFeatures;
    };

    explicit App(Options options);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    QQuickWindow& Window() const;
    scene::Scene& GetScene() const;
    Clock& GetClock() const;
    ViewManager& Navigation() const;
    OverlayManager& Overlay() const;
    ApplicationManager& Application() const;
    LocalizationManager& Localization() const;
    ShellController& Shell() const;
    const Options& GetOptions() const { return options_; }

    /// Where features register hand-built screens (type and template name) before the shell starts.
    void RegisterPresenter(PresenterType type, const QString& templateName);
    void SetHomePresenter(PresenterType type) { home_ = type; }
    void SetMapPresenter(PresenterType type) { map_ = type; }
    /// How the map screen highlights a service that the shell shows on it.
    void SetServiceOnMapSelector(std::function<void(IPresenter*, const std::shared_ptr<const Service>&)> select) {
        selectServiceOnMap_ = std::move(select);
    }
    /// The side menu's entries that a feature fills in.
    enum class MenuRoute { Account, Flights, Parking, Security, Newsroom, ContactUs };
    /// What a side menu entry opens; an entry without one does nothing.
    void SetMenuRoute(MenuRoute route, std::function<void()> open) { menuRoutes_[route] = std::move(open); }
    /// What the title bar's news button opens.
    void SetTrafficNewsRoute(std::function<void()> open) { trafficNewsRoute_ = std::move(open); }

private:
    struct Parts;
    Options options_;
    std::unique_ptr<Parts> parts_;
    PresenterType home_ = nullptr;
    PresenterType map_ = nullptr;
    std::map<MenuRoute, std::function<void()>> menuRoutes_;
    std::function<void(IPresenter*, const std::shared_ptr<const Service>&)> selectServiceOnMap_;
    std::function<void()> trafficNewsRoute_;
};

}  // namespace varnholm
