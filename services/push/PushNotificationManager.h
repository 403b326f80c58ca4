#pragma once

#include "platform/device/PushService.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/time/Clock.h"
#include "services/backend/PushNotificationPlatform.h"
#include "services/push/NotificationServiceStatus.h"
#include "services/push/PushBackend.h"
#include "services/session/RequestSet.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace varnholm {

class AnalyticsManager;
class DataStoreManager;
class UserData;

/// Connects the phone's push service to the backend: keeps the device token and the backend's endpoint
/// for it, registers the token (every 30 s until that succeeds), subscribes the topics of followed
/// flights, and shows received notifications in the in-app banner. Main thread only.
class PushNotificationManager : public std::enable_shared_from_this<PushNotificationManager> {
public:
    struct Dependencies {
        Clock& clock;
        DataStoreManager& store;
        PushBackend& backend;
        device::PushService& pushService;
        AnalyticsManager& analytics;
        /// Push and session reach each other while they start, so the session is looked up on use.
        std::function<UserData*()> user;
        /// Shows one banner; a tap runs the action.
        std::function<void(const QString& title, const QString& text, std::function<void()> onClick)> showBanner;
        /// Makes the home screen the only screen.
        std::function<void()> openHome;
        QString appName;
        PushNotificationPlatform platform = PushNotificationPlatform::Android;
    };

    static constexpr std::chrono::seconds RegistrationRetry{30};

    explicit PushNotificationManager(Dependencies dependencies);
    ~PushNotificationManager();

    /// The saved status, loaded on first use.
    const NotificationServiceStatus& Status();
    rx::ReadOnlyReactiveProperty<bool> IsRegistered() const { return isRegistered_.AsReadOnly(); }

    /// Starts the service once.
    void Init();
    /// Subscribes the topic now (once registered); each subscription to the result sends it again.
    rx::Observable<QString> SubscribeAsObservable(const QString& topicName);
    rx::Observable<bool> UnsubscribeAsObservable(const QString& topicName);
    void SendTrevalisPushRegistration(const QString& token, PushNotificationPlatform platform);

    void SendRegistrationId(const QString& provider, const QString& token);
    void HandleNotificationsReceived(const std::vector<device::PushNotification>& receivedNotifications);
    void ShowNotifications(const std::vector<device::PushNotification>& receivedNotifications);
    void HandleNotificationClick(const device::PushNotification& notification);
    void PostLocalNotification(const QString& id, const QString& title, const QString& text,
                               const QHash<QString, QString>& userData);

    /// Drops a topic of the old subscription list once it has moved to the backend.
    void ForgetOldSubscription(const QString& topicName);

private:
    QString UserId();
    bool LoggedIn();
    template <class T>
    rx::Observable<T> OnceRegistered(std::function<rx::Observable<T>()> request);

    Dependencies deps_;
    std::optional<NotificationServiceStatus> status_;
    bool _initialized = false;
    rx::ReactiveProperty<bool> isRegistered_{false};
    rx::SerialDisposable registration_;
    rx::SerialDisposable registrationWarning_;
    RequestSet requests_;
    rx::CompositeDisposable pushEvents_;
};

}  // namespace varnholm
