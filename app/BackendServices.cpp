/*
 * Wires up the services layer and presents it to the app object as a set of functions. The
 * constructor builds from the bottom up: HTTP client, certificates, backend client, server time,
 * store, session, push. Some of these need each other, so the earlier one gets a function that
 * looks up the later one when it is called. The functions from AppServices hold a plain pointer to
 * this object, which therefore has to outlive the app that uses them.
 */
#include "app/BackendServices.h"

#include "platform/device/KeychainSecureStore.h"
#include "platform/net/HttpClient.h"
#include "platform/rx/Map.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/backend/SupportedAppLanguage.h"
#include "services/backend/TrevalisAPI.h"
#include "services/backend/TrevalisUserDataBackend.h"
#include "services/http/CertificateManager.h"
#include "services/http/HTTPUtils.h"
#include "services/pictures/AssetManager.h"
#include "services/pictures/MapDataAPI.h"
#include "services/push/PushNotificationManager.h"
#include "services/push/TrevalisPushBackend.h"
#include "services/session/UserData.h"
#include "services/storage/DataStoreManager.h"
#include "services/storage/DataStoreManagerJson.h"
#include "services/time/TimeManager.h"
#include "shell/navigation/ApplicationManager.h"
#include "shell/util/Debug.h"
#include "shell/util/ManagerRegistry.h"

#include <QCoreApplication>
#include <QFile>
#include <QtGlobal>

#include <stdexcept>

namespace varnholm {

namespace {

// Throws instead of returning an empty bundle, so the services never start without the authorities
// they were configured with.
QByteArray ReadAuthorityBundle(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error(
            QStringLiteral("cannot read the authority bundle %1: %2").arg(path, file.errorString()).toStdString());
    }
    return file.readAll();
}

QString WithTrailingSlash(const QUrl& url) {
    QString text = url.toString();
    return text.endsWith('/') ? text : text + '/';
}

}  // namespace

// `device_` and `client_` are set in the initializer list because the body already uses them. A
// device passed in the options is moved out, leaving options_.device null from here on.
BackendServices::BackendServices(Options options)
    : options_(std::move(options)),
      device_(options_.device ? std::move(options_.device)
                              : device::CreateDeviceServices({.pushQueue = options_.settings.pushQueueUrl})),
      client_(std::make_shared<net::HttpClient>()) {
    Clock& clock = options_.clock;
    const AppSettings& settings = options_.settings;
    certificates_ =
        std::make_shared<CertificateManager>(ReadAuthorityBundle(settings.authorityBundle), client_->Sender(), clock);
    http_ = std::make_shared<HTTPUtils>(client_, certificates_);
    // The language is passed as a function and not as a string, because the loaded language may be
    // known only later.
    api_ =
        std::make_shared<TrevalisAPI>(http_, WithTrailingSlash(settings.backendUrl), [this] { return LanguageCode(); });
    // Captures its own reference to the backend client, so it does not depend on this object's
    // members.
    time_ = std::make_shared<TimeManager>(clock, [api = api_] { return api->GetServerTime(); });
    // `user_` is still null here, since loading the user needs this store. The function returns
    // whatever is set at the time of the call.
    store_ = std::make_unique<DataStoreManager>(clock, settings.dataFolder, *api_, [this] { return user_; });
    secureStore_ = options_.secureStore ? std::move(options_.secureStore)
                                        : std::make_unique<device::KeychainSecureStore>(QStringLiteral("varnholm"));
    userBackend_ = std::make_unique<TrevalisUserDataBackend>(*api_);
    analytics_ = std::make_shared<AnalyticsManager>(clock, device_->Analytics());
    pushBackend_ = std::make_unique<TrevalisPushBackend>(*api_);

    const QString version = QCoreApplication::applicationVersion().isEmpty() ? QStringLiteral("1.0.0")
                                                                             : QCoreApplication::applicationVersion();
    // The session needs the push manager and the push manager needs the session. Both get a
    // function instead of a pointer; the one for push returns null until `push_` is assigned
    // below.
    user_ =
        UserData::Load({clock, *store_, *secureStore_, *userBackend_, *analytics_,
                        [time = time_] { return time->ServerUTCTime(); }, [this] { return push_.get(); },
                        [this] { store_->ClearAccountRepositories(); }, version, PushNotificationPlatform::Android});
    // Only possible now: the user is loaded through a backend that itself wraps this client.
    api_->SetAccessDataProvider(user_);

    push_ = std::make_shared<PushNotificationManager>(PushNotificationManager::Dependencies{
        clock, *store_, *pushBackend_, device_->Push(), *analytics_, [this] { return user_.get(); },
        [this](const QString& title, const QString& text, std::function<void()> onClick) {
            if (showBanner_) {
                showBanner_(title, text, std::move(onClick));
            } else {
                // The notification is not queued: one that arrives before SetShowBanner is written
                // to the log and gets no banner.
                qInfo("Push notification received before the banner display exists: %s", qPrintable(title));
            }
        },
        [this] {
            if (openHome_) {
                openHome_();
            }
        },
        QStringLiteral("Varnholm Airport"), PushNotificationPlatform::Android});
    // Called after the assignment, so that the session's lookup of `push_` already finds the
    // manager.
    push_->Init();

    assets_ = std::make_unique<AssetManager>(settings.dataFolder, client_);
    map_ = std::make_unique<MapDataAPI>([api = api_] { return api->GetMapEndpoints(); });
    time_->Init();
}

bool BackendServices::NetworkIdle() const {
    return client_->Unfinished() == 0 && http_->ReadsInFlight() == 0;
}

// Ends the users of a service before the service. The translations subscription goes first, so its
// callbacks stop, and push goes before the session it looks up. The session is saved while the
// store still exists, and Flush then writes out what that save left pending. Analytics is dropped
// here, ahead of the device services it reports through. The remaining members follow in reverse
// order of declaration, the HTTP client and the device services near the end.
BackendServices::~BackendServices() {
    translationsFetch_.Dispose();
    map_.reset();
    assets_.reset();  // waits for its file writes
    push_.reset();
    if (user_) {
        user_->Save();
    }
    user_.reset();
    store_->Flush();
    time_.reset();
    store_.reset();
    analytics_.reset();
}

void BackendServices::PublishManagers() {
    // The registry comes into being with the app object, after these services, so the constructor
    // could not do this. Without a current registry the call does nothing.
    if (ManagerRegistry* registry = ManagerRegistry::Current()) {
        registry->Place(time_);
        // The kit's picture field shows the signed-in traveller's initials from it.
        registry->Place(user_);
    }
}

void BackendServices::SetShowBanner(
    std::function<void(const QString&, const QString&, std::function<void()>)> showBanner) {
    showBanner_ = std::move(showBanner);
}

// The loaded language wins, and the settings' language fills in while it is empty: with nothing
// loaded and "fi" in the settings, "fi" is converted. A language without a two-letter code gives
// an empty string.
QString BackendServices::LanguageCode() const {
    const QString loaded = options_.languageCode ? options_.languageCode() : QString();
    const QString code = loaded.isEmpty() ? options_.settings.language : loaded;
    using namespace SupportedAppLanguageExtensions;
    return To2LetterCode(ToSupportedAppLanguage(code)).value_or(QString());
}

App::Services BackendServices::AppServices() {
    App::Services services;
    services.isFirstRun = [this] { return user_->IsFirstRun(); };
    // Saved at once, so that the first run is not repeated if the app is killed before a regular
    // shutdown.
    services.clearFirstRun = [this] {
        user_->SetIsFirstRun(false);
        user_->Save();
    };
    services.isLoggedIn = [this] { return user_->IsLoggedIn().Value(); };
    services.newsroomConfig = [this] { return store_->NewsroomConfig->GetOrFetchByDefaultId(); };
    services.minimumVersion = [this](const QString& platform) { return api_->MinimumSupportedAppVersion(platform); };
    // Loads from the same file name that storeMinimumVersion writes, so the stored requirement is
    // available at the next start even without a network.
    services.loadStoredMinimumVersion = [this] {
        return store_->LoadFromJson<AppUpdate>(
            QString::fromLatin1(ApplicationManager::MinimumSupportedVersionFilename));
    };
    services.storeMinimumVersion = [this](const AppUpdate& update) {
        store_->SaveAsJson(&update, QString::fromLatin1(ApplicationManager::MinimumSupportedVersionFilename));
    };
    services.hasNetwork = [this] {
        // Any state other than NotReachable counts as a network, whatever the kind of connection.
        return device_->Reachability().Current() != device::NetworkReachability::NotReachable;
    };
    services.openUrl = [this](const QUrl& url) { device_->AddressOpener().Open(url); };
    services.moveTaskToBack = [this] { device_->AppLifecycle().MoveToBackground(); };
    services.screenView = [this](const QString& name) { analytics_->ScreenView(name); };
    services.device = device_.get();
    // A vector of pointers does not convert to a vector of pointers to const, so each update
    // builds a new vector. The data sets themselves are shared, not copied.
    services.translationUpdates =
        store_->LocalizationData->GetUpdates() |
        rx::Map([](const std::vector<std::shared_ptr<LocalizedStringData>>& sets) {
            return std::vector<std::shared_ptr<const LocalizedStringData>>(sets.begin(), sets.end());
        });
    services.fetchTranslations = [this] {
        // Failures are logged by the repository's source; the next start asks again.
        translationsFetch_.Set(store_->LocalizationData->GetOrFetchAll(true).Subscribe(
            [](const auto&) {},
            [](rx::Error) {
                Debug::LogWarning(QStringLiteral("The translations could not be fetched; the built-in texts stay"));
            }));
    };
    services.crisisNews = [this] {
        return store_->CrisisNewsPosts->GetOrFetchByDefaultId() |
               rx::Map([](const std::shared_ptr<std::vector<std::shared_ptr<NewsPost>>>& posts) {
                   std::vector<NewsPost> list;
                   // The title bar wants plain values, so the posts are copied out of their
                   // pointers. A null list becomes an empty one and null posts are skipped: a
                   // post, a null and another post give a list of two.
                   if (posts) {
                       for (const auto& post : *posts) {
                           if (post) {
                               list.push_back(*post);
                           }
                       }
                   }
                   return list;
               });
    };
    services.newsRead = [this] { return user_->NewsRead(); };
    // Saved right away, like the first-run flag, so the badge does not come back for news already
    // read.
    services.setNewsRead = [this](const QDateTime& when) {
        user_->SetNewsRead(when);
        user_->Save();
    };
    services.serverUtcNow = [this] { return time_->ServerUTCTime(); };
    // cartCount is left empty here; a caller that has a cart sets it on the returned value.
    return services;
}

}  // namespace varnholm
