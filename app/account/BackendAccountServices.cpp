/*
 * Forwards the account screens' requests to the API client and their session calls to UserData.
 * The requests return the client's observable unchanged, so results and errors reach the screen
 * without any handling here. Only Login, ProfileImage and DevicePushToken add logic, chiefly to
 * cope with callbacks that were left empty.
 */
#include "app/account/BackendAccountServices.h"

namespace varnholm {

rx::Observable<std::shared_ptr<LoginUserResponse>> BackendAccountServices::LoginUser(const LoginUserRequest& request) {
    return deps_.api->LoginUser(request);
}

rx::Observable<std::shared_ptr<RegisterUserResponse>> BackendAccountServices::RegisterUser(
    const RegisterUserRequest& request) {
    return deps_.api->RegisterUser(request);
}

rx::Observable<net::HttpResponse> BackendAccountServices::ForgotPassword(const ForgotPasswordRequest& request) {
    return deps_.api->ForgotPassword(request);
}

rx::Observable<net::HttpResponse> BackendAccountServices::ChangePassword(const QString& userAccessToken,
                                                                         const ChangePasswordRequest& request) {
    return deps_.api->ChangePassword(userAccessToken, request);
}

rx::Observable<net::HttpResponse> BackendAccountServices::UpdateUserAccount(const QString& userAccessToken,
                                                                            const UpdateUserAccountRequest& request) {
    return deps_.api->UpdateUserAccount(userAccessToken, request);
}

rx::Observable<std::shared_ptr<Order>> BackendAccountServices::AddPromocode(const QString& userAccessToken,
                                                                            const QString& promocode) {
    return deps_.api->AddPromocode(userAccessToken, promocode);
}

rx::Observable<std::shared_ptr<PasswordToken>> BackendAccountServices::GetOneTimePasswordToken(
    const QString& userAccessToken) {
    return deps_.api->GetOneTimePasswordToken(userAccessToken);
}

rx::Observable<std::shared_ptr<UserAccessData>> BackendAccountServices::GetUserAccessData() {
    return deps_.user->GetUserAccessData();
}

// Turns the server's reply into access data stamped with the current time, then leaves storing it,
// and the remember-me choice, to UserData.
void BackendAccountServices::Login(const LoginUserResponse& reply, bool rememberMe) {
    // The device's own UTC time is the last resort. AccountFeature::Register always supplies a
    // callback, so this branch serves other ways of building the object.
    const QDateTime now = deps_.serverUtcNow ? deps_.serverUtcNow() : QDateTime::currentDateTimeUtc();
    deps_.user->Login(std::make_shared<UserAccessData>(reply, now), rememberMe);
}

// Returns a null image when there is no profile or no folder callback. The folder is asked for
// only once both are known to exist.
QImage BackendAccountServices::ProfileImage() const {
    const auto profile = Profile();
    return profile && deps_.pictureFolder ? profile->ProfileImage(deps_.pictureFolder()) : QImage();
}

QString BackendAccountServices::DevicePushToken() const {
    return deps_.devicePushToken ? deps_.devicePushToken() : QString();
}

}  // namespace varnholm
