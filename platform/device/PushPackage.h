#pragma once

#include <QMap>
#include <QString>

#include <functional>
#include <vector>

namespace varnholm::device {

/// One notification as the phone's push service hands it over.
struct PushNotification {
    QString Title;
    QString Text;
    int Id = 0;
    QMap<QString, QString> UserData;
    QString Profile;
    int BadgeNumber = -1;
};

/// The phone's push service: it reports the device token and the received and tapped notifications.
/// Every handler runs on the main thread.
class PushPackage {
public:
    struct Handlers {
        std::function<void(const QString& provider, const QString& token)> registrationId;
        std::function<void(const PushNotification& notification)> notificationClicked;
        std::function<void(const std::vector<PushNotification>& notifications)> notificationsReceived;
    };

    virtual ~PushPackage() = default;

    /// Starts the service with the app showing received notifications itself; ids start at `firstId`.
    virtual void Start(Handlers handlers, int firstId, bool incrementIds) = 0;
    virtual void PostLocalNotification(const PushNotification& notification) = 0;
};

/// The desktop stand-in: a test, or the sandbox bridge, hands it tokens and notifications.
class DesktopPushPackage final : public PushPackage {
public:
    void Start(Handlers handlers, int, bool) override { handlers_ = std::move(handlers); }
    void PostLocalNotification(const PushNotification& notification) override { posted_.push_back(notification); }

    bool IsStarted() const { return handlers_.registrationId != nullptr; }
    void ReportToken(const QString& token) {
        if (handlers_.registrationId) {
            handlers_.registrationId(QStringLiteral("desktop"), token);
        }
    }
    void Receive(const std::vector<PushNotification>& notifications) {
        if (handlers_.notificationsReceived) {
            handlers_.notificationsReceived(notifications);
        }
    }
    void Tap(const PushNotification& notification) {
        if (handlers_.notificationClicked) {
            handlers_.notificationClicked(notification);
        }
    }
    const std::vector<PushNotification>& Posted() const { return posted_; }

private:
    Handlers handlers_;
    std::vector<PushNotification> posted_;
};

}  // namespace varnholm::device
