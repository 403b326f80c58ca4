#pragma once

#include "platform/rx/Observable.h"

#include <QHash>
#include <QString>

#include <vector>

namespace varnholm::device {

/// One notification as the phone's push service hands it over.
struct PushNotification {
    QString title;
    QString text;
    QString id;
    QHash<QString, QString> userData;
    QString profile;
    int badgeNumber = -1;
};

/// The device's push token and the provider that issued it.
struct PushToken {
    QString provider;
    QString token;
};

/// The phone's push-notification service. Everything is delivered on the main thread.
class PushService {
public:
    virtual ~PushService() = default;

    /// Starts the service; the app shows received notifications itself, and notification ids start
    /// at 0 without counting up.
    virtual void Start() = 0;
    /// The device token, the latest one at once inside Subscribe when there is one, then each new one.
    virtual rx::Observable<PushToken> Tokens() const = 0;
    /// Notifications that arrived while the app runs, in batches.
    virtual rx::Observable<std::vector<PushNotification>> Received() const = 0;
    /// A notification that the user tapped.
    virtual rx::Observable<PushNotification> Tapped() const = 0;
    /// Shows `notification` as a local notification of the device.
    virtual void PostLocalNotification(const PushNotification& notification) = 0;
};

}  // namespace varnholm::device
