/*
 * Lets one object serve as both the account screens' backend and their session, so AccountFeature
 * can pass it to the context in both roles. Requests go to the API client, while login state,
 * profile and device identity come from UserData. The object keeps no session state of its own, so
 * its answers follow whatever UserData holds at the time of the call.
 */
#pragma once

#include "account/common/IAccountBackend.h"
#include "account/common/IAccountSession.h"
#include "services/backend/TrevalisAPI.h"
#include "services/session/UserData.h"

#include <functional>
#include <memory>

namespace varnholm {

/// The account screens' backend and session over the app's backend client and `UserData`.
class BackendAccountServices final : public IAccountBackend, public IAccountSession {
public:
    // AccountFeature fills this by position. The push token and picture folder callbacks have the
    // same type, so swapping those two would still compile and mix up their values; change the
    // order here and there together.
    struct Dependencies {
        // Both this and the user below are dereferenced without a check, so neither may be null.
        std::shared_ptr<TrevalisAPI> api;
        std::shared_ptr<UserData> user;
        /// The server-corrected UTC time, from which a login's expiry is counted.
        std::function<QDateTime()> serverUtcNow;
        /// The push registration's device token; empty when there is none.
        std::function<QString()> devicePushToken;
        // A fixed text taken at construction, unlike the callbacks around it, which are asked
        // again whenever their value is needed.
        QString appVersion;
        /// The picture cache folder, where the profile picture is kept.
        std::function<QString()> pictureFolder;
        PushNotificationPlatform platform = PushNotificationPlatform::Android;
    };

    explicit BackendAccountServices(Dependencies dependencies) : deps_(std::move(dependencies)) {}

    rx::Observable<std::shared_ptr<LoginUserResponse>> LoginUser(const LoginUserRequest& request) override;
    rx::Observable<std::shared_ptr<RegisterUserResponse>> RegisterUser(const RegisterUserRequest& request) override;
    rx::Observable<net::HttpResponse> ForgotPassword(const ForgotPasswordRequest& request) override;
    rx::Observable<net::HttpResponse> ChangePassword(const QString& userAccessToken,
                                                     const ChangePasswordRequest& request) override;
    rx::Observable<net::HttpResponse> UpdateUserAccount(const QString& userAccessToken,
                                                        const UpdateUserAccountRequest& request) override;
    rx::Observable<std::shared_ptr<Order>> AddPromocode(const QString& userAccessToken,
                                                        const QString& promocode) override;
    rx::Observable<std::shared_ptr<PasswordToken>> GetOneTimePasswordToken(const QString& userAccessToken) override;

    // Reads the value held at this moment; a screen that needs to follow later changes has to ask
    // again.
    bool IsLoggedIn() const override { return deps_.user->IsLoggedIn().Value(); }
    rx::Observable<std::shared_ptr<UserAccessData>> GetUserAccessData() override;
    void Login(const LoginUserResponse& reply, bool rememberMe) override;
    void Logout() override { deps_.user->Logout(); }
    // May be null, which is why ProfileImage tests it before use.
    std::shared_ptr<UserProfileData> Profile() const override { return deps_.user->UserProfileData().Value(); }
    QImage ProfileImage() const override;
    QString ClientId() const override { return deps_.user->ClientId(); }
    QUuid UniqueDeviceToken() const override { return deps_.user->UniqueDeviceToken(); }
    QString DevicePushToken() const override;
    QString AppVersion() const override { return deps_.appVersion; }
    PushNotificationPlatform Platform() const override { return deps_.platform; }

private:
    Dependencies deps_;
};

}  // namespace varnholm
