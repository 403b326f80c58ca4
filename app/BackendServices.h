#pragma once

#include "app/App.h"
#include "app/AppSettings.h"
#include "platform/device/DeviceServices.h"
#include "platform/device/SecureStore.h"
#include "platform/rx/Disposable.h"

#include <functional>
#include <memory>

namespace varnholm {

class Clock;
class CertificateManager;
class HTTPUtils;
class TrevalisAPI;
class TimeManager;
class DataStoreManager;
class TrevalisUserDataBackend;
class AnalyticsManager;
class TrevalisPushBackend;
class UserData;
class PushNotificationManager;
class AssetManager;
class MapDataAPI;

namespace net {
class HttpClient;
}

/// The services layer of one running app, built from its settings: the HTTP stack with the bundled
/// authorities, the backend client, server time, the store, the session, analytics, push, pictures
/// and the map's endpoints. Built before the app object and destroyed after it. Main thread only.
class BackendServices {
public:
    struct Options {
        AppSettings settings;
        /// The app's clock; outlives the services.
        Clock& clock;
        /// The loaded language's two-letter code; the settings' language while it is empty.
        std::function<QString()> languageCode;
        /// The device services; the desktop's own when null.
        std::unique_ptr<device::DeviceServices> device;
        /// Protected storage of the remembered login; the desktop keyring when null.
        std::unique_ptr<device::SecureStore> secureStore;
    };

    /// Fails (throws std::runtime_error) when the authority bundle cannot be read.
    explicit BackendServices(Options options);
    /// Ends the session, push and picture writes, then flushes every pending save file.
    ~BackendServices();
    BackendServices(const BackendServices&) = delete;
    BackendServices& operator=(const BackendServices&) = delete;

    /// What the app object asks of the services layer.
    App::Services AppServices();
    /// Publishes the app-wide managers in the running app's registry; call from `registerFeatures`.
    void PublishManagers();

    std::shared_ptr<TrevalisAPI> Api() const { return api_; }
    /// The HTTP layer under the backend client, for requests outside the backend's own paths.
    std::shared_ptr<HTTPUtils> HttpLayer() const { return http_; }
    std::shared_ptr<UserData> User() const { return user_; }
    std::shared_ptr<AnalyticsManager> Analytics() const { return analytics_; }
    std::shared_ptr<TimeManager> Time() const { return time_; }
    std::shared_ptr<PushNotificationManager> Push() const { return push_; }
    DataStoreManager& Store() const { return *store_; }
    AssetManager& Assets() const { return *assets_; }
    MapDataAPI& Map() const { return *map_; }
    device::DeviceServices& Device() const { return *device_; }
    /// The one HTTP client of the app's requests and pictures.
    const net::HttpClient& Http() const { return *client_; }
    /// No request in flight and no reply still being read: what tests and the benchmark wait for.
    bool NetworkIdle() const;

    /// Where push banners go and how the home screen is opened; set once the shell exists.
    void SetShowBanner(std::function<void(const QString&, const QString&, std::function<void()>)> showBanner);
    void SetOpenHome(std::function<void()> openHome) { openHome_ = std::move(openHome); }

private:
    QString LanguageCode() const;

    Options options_;
    std::unique_ptr<device::DeviceServices> device_;
    std::shared_ptr<net::HttpClient> client_;
    std::shared_ptr<CertificateManager> certificates_;
    std::shared_ptr<HTTPUtils> http_;
    std::shared_ptr<TrevalisAPI> api_;
    std::shared_ptr<TimeManager> time_;
    std::unique_ptr<DataStoreManager> store_;
    std::unique_ptr<device::SecureStore> secureStore_;
    std::unique_ptr<TrevalisUserDataBackend> userBackend_;
    std::shared_ptr<AnalyticsManager> analytics_;
    std::unique_ptr<TrevalisPushBackend> pushBackend_;
    std::shared_ptr<UserData> user_;
    std::shared_ptr<PushNotificationManager> push_;
    std::unique_ptr<AssetManager> assets_;
    std::unique_ptr<MapDataAPI> map_;
    std::function<void(const QString&, const QString&, std::function<void()>)> showBanner_;
    std::function<void()> openHome_;
    rx::SerialDisposable translationsFetch_;
};

}  // namespace varnholm
