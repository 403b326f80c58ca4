#pragma once

#include "platform/device/SecureStore.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"
#include "platform/time/Clock.h"
#include "services/backend/PushNotificationPlatform.h"
#include "services/session/IUserAccessDataSource.h"
#include "services/session/RequestSet.h"
#include "services/session/UserDataBackend.h"
#include "services/session/UserDataRecord.h"

#include <QJsonValue>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace varnholm {

class AnalyticsManager;
class DataStoreManager;
class PushNotificationManager;

/// The traveller as the device knows them: identifiers, the login with its refresh, the profile, the
/// followed flights kept in step with the backend, and a few saved flags. One per running app,
/// loaded from the user file. Work begun for one login never lands in another: a refresh or fetch
/// that was running when the user logged out or in stores nothing. Main thread only.
class UserData final : public IUserAccessDataSource, public std::enable_shared_from_this<UserData> {
public:
    using FlightList = std::vector<std::shared_ptr<Flight>>;
    using AccessDataPtr = std::shared_ptr<varnholm::UserAccessData>;
    using ProfilePtr = std::shared_ptr<varnholm::UserProfileData>;

    /// The remembered login's record in protected storage.
    static constexpr auto RememberedLoginKey = "remembered-login";

    struct Dependencies {
        Clock& clock;
        DataStoreManager& store;
        device::SecureStore& secureStore;
        UserDataBackend& backend;
        AnalyticsManager& analytics;
        std::function<QDateTime()> serverUtcNow;
        /// Push and session reach each other while they start, so push is looked up on use.
        std::function<PushNotificationManager*()> push;
        /// Emptying the payment-card and order repositories when the user logs out.
        std::function<void()> clearAccountRepositories;
        QString appVersion;
        PushNotificationPlatform platform = PushNotificationPlatform::Android;
    };

    /// Reads the user file, or starts a new user when there is none or it cannot be read, then starts.
    static std::shared_ptr<UserData> Load(Dependencies dependencies);
    ~UserData() override;

    QUuid UniqueDeviceToken() const { return record_.uniqueDeviceToken; }
    void SetUniqueDeviceToken(const QUuid& token) { record_.uniqueDeviceToken = token; }
    QString ClientId() const { return record_.clientId; }
    rx::ReadOnlyReactiveProperty<bool> IsLoggedIn() const { return isLoggedIn_.AsReadOnly(); }
    const rx::ReactiveProperty<AccessDataPtr>& UserAccessData() const { return userAccessData_; }
    const rx::ReactiveProperty<ProfilePtr>& UserProfileData() const { return userProfileData_; }
    std::optional<QString> UserEmail() const;
    rx::ReadOnlyReactiveProperty<FlightList> Favorites() const { return favorites_.AsReadOnly(); }

    bool TrackingAllowed() const { return record_.acceptsPositioningServices; }
    void SetTrackingAllowed(bool allowed);
    QDateTime NewsRead() const { return record_.newsRead; }
    void SetNewsRead(const QDateTime& when);
    bool IsFirstRun() const { return record_.IsFirstRun; }
    void SetIsFirstRun(bool firstRun);
    bool NeverShowTargetGroupResearchSurvey() const { return record_.NeverShowTargetGroupResearchSurvey; }
    void SetNeverShowTargetGroupResearchSurvey(bool never);
    std::optional<QDateTime> LastShowTargetGroupResearchSurvey() const;
    void SetLastShowTargetGroupResearchSurvey(std::optional<QDateTime> when);

    /// Writes the user file off the main thread; the caller does not wait.
    void Save();

    void SetApplicationData(const QString& key, const QJsonValue& value);
    std::optional<QJsonValue> GetApplicationData(const QString& key) const;
    bool ApplicationDataExists(const QString& key) const;

    void Login(AccessDataPtr value, bool rememberMe);
    void Logout();
    /// Valid access data for an authenticated call: the current tokens while they are valid by the
    /// server clock, else refreshed ones (one refresh shared by every caller); fails when nobody is
    /// logged in or the refresh fails.
    rx::Observable<AccessDataPtr> GetUserAccessData() override;

    /// Fetches the followed flights once and stores them; yields one value when done.
    rx::Observable<rx::Unit> UpdateMyFlights();
    bool IsFlightFavorite(const FlightBase* flight) const;
    void AddToFavorites(const std::shared_ptr<Flight>& flight);
    void RemoveFromFavorites(const std::shared_ptr<Flight>& flight);

    /// Moves the push topics of an old status to the backend, once, the first time
    /// `languageInitialized` holds true; disposing the handle first cancels the wait.
    rx::Disposable MigratePushSubscriptionsOnceLanguageIsReady(const rx::Observable<bool>& languageInitialized);

    /// Fails `source` instead of delivering when the user logs out or in before it delivers.
    template <class T>
    rx::Observable<T> WithinSession(rx::Observable<T> source) const;

private:
    struct Refresh;
    explicit UserData(Dependencies dependencies);

    void Init(std::shared_ptr<varnholm::UserAccessData> legacyLogin);
    void RestoreRememberedLogin(std::shared_ptr<varnholm::UserAccessData> legacyLogin);
    void StartFollowedFlightsSync();
    rx::Observable<UserDataBackend::FlightList> SynchroniseFor(bool loggedIn);
    /// The signed-in traveller's flights, asked for with a token from GetUserAccessData.
    rx::Observable<UserDataBackend::FlightList> MyFlightsWithValidToken();
    void StoreMyFlightsAsFavorites(const UserDataBackend::FlightList& flights);
    void PublishFavorites();
    void MigratePushSubscriptions();
    void SetAccessData(AccessDataPtr value, bool rememberMe);
    void UpdateUserProfile();
    rx::Observable<AccessDataPtr> RefreshUserAccessData();
    void EndSession();
    QString Masked(const QString& text) const;
    QDateTime ServerNow() const { return deps_.serverUtcNow(); }

    Dependencies deps_;
    UserDataRecord record_;
    rx::ReactiveProperty<FlightList> favorites_;
    rx::ReactiveProperty<AccessDataPtr> userAccessData_;
    rx::ReactiveProperty<bool> isLoggedIn_{false};
    rx::ReactiveProperty<ProfilePtr> userProfileData_;
    // Counts logins and logouts: a result that arrives in a later session than it was asked in is dropped.
    std::uint64_t session_ = 0;
    // Counts follows and unfollows: a followed-flights list asked for before the latest of them is
    // older than what the traveller sees, and is dropped.
    std::uint64_t favoriteChanges_ = 0;
    std::shared_ptr<Refresh> _loginRefreshObservable;
    bool restoring_ = false;  // the remembered login is being read from protected storage
    rx::Subject<rx::Unit> restored_;
    rx::CompositeDisposable watches_;
    rx::SerialDisposable flightSync_;
    RequestSet requests_;
    RequestSet profileFetches_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace varnholm

#include "services/session/UserDataWithinSession.h"
