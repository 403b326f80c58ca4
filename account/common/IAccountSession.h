#pragma once

#include "platform/rx/Observable.h"
#include "services/backend/AccountModels.h"
#include "services/backend/PushNotificationPlatform.h"
#include "services/session/UserAccessData.h"
#include "services/session/UserProfileData.h"

#include <QImage>
#include <QString>
#include <QUuid>

#include <memory>

namespace varnholm {

/// The signed-in traveller as the account screens see them. Main thread only.
class IAccountSession {
public:
    virtual ~IAccountSession() = default;

    virtual bool IsLoggedIn() const = 0;
    /// Valid access data for an authenticated call; fails when nobody is logged in.
    virtual rx::Observable<std::shared_ptr<UserAccessData>> GetUserAccessData() = 0;
    /// Logs in with the tokens of a login or sign-up reply; only a remembered login survives a restart.
    virtual void Login(const LoginUserResponse& reply, bool rememberMe) = 0;
    /// Forgets the login, the profile and the cached cards and orders.
    virtual void Logout() = 0;
    /// The signed-in user's profile; null when none has been fetched.
    virtual std::shared_ptr<UserProfileData> Profile() const = 0;
    /// The profile picture kept on the device; a null image when there is none.
    virtual QImage ProfileImage() const = 0;

    virtual QString ClientId() const = 0;
    virtual QUuid UniqueDeviceToken() const = 0;
    /// The push registration's device token; empty when there is none.
    virtual QString DevicePushToken() const = 0;
    virtual QString AppVersion() const = 0;
    virtual PushNotificationPlatform Platform() const = 0;
};

}  // namespace varnholm
