/*
 * Copies the login form's values into the backend's request and decides whether the reply amounts
 * to a login.
 */
#include "account/login/LoginSubmission.h"

namespace varnholm {

LoginUserRequest LoginSubmission::ToRequest() const {
    LoginUserRequest request;
    request.Email = email;
    request.Password = password;
    request.ClientId = clientId;
    request.AppVersion = appVersion;
    // The e-mail goes out twice, as the account's login and as the device's user name, and both
    // must stay the same.
    request.MobileDevice.Username = email;
    request.MobileDevice.UniqueDeviceToken = uniqueDeviceToken;
    request.MobileDevice.DevicePushToken = devicePushToken;
    request.MobileDevice.DevicePlatform = platform;
    return request;
}

bool LoginSubmission::IsUsableReply(const std::shared_ptr<LoginUserResponse>& reply) {
    return reply && !reply->accessToken.isEmpty();
}

}  // namespace varnholm
