#pragma once

#include "services/backend/AccountModels.h"
#include "services/backend/PushNotificationPlatform.h"

#include <QString>
#include <QUuid>

#include <memory>

namespace varnholm {

/// What the login form sends: the texts as typed (nothing is trimmed) and the device's identity.
struct LoginSubmission {
    QString email;
    QString password;
    QString clientId;
    QString appVersion;
    QUuid uniqueDeviceToken;
    /// The push registration's device token; empty when there is none.
    QString devicePushToken;
    PushNotificationPlatform platform = PushNotificationPlatform::Android;

    LoginUserRequest ToRequest() const;

    /// A reply logs in only when it carries an access token: a missing or empty one is a failed login.
    static bool IsUsableReply(const std::shared_ptr<LoginUserResponse>& reply);
};

}  // namespace varnholm
