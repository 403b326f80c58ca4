/*
 * Checks the step from form texts to login request, and the rule that decides whether a reply
 * counts as a login, both without a presenter or backend.
 */
#include "account/login/LoginSubmission.h"

#include <gtest/gtest.h>

namespace varnholm {
namespace {

TEST(LoginSubmission, SendsTheTextsAsTypedWithTheDevice) {
    // Designated initialisers must follow the order in which the members are declared, so
    // reordering the struct breaks this list. The e-mail address and the password have outer
    // spaces to reveal trimming.
    LoginSubmission form{
        .email = QStringLiteral(" demo@varnholm.example "),
        .password = QStringLiteral("pass word "),
        .clientId = QStringLiteral("client-1"),
        .appVersion = QStringLiteral("1.0.0"),
        .uniqueDeviceToken = QUuid::fromString(QStringLiteral("{6f1e0a52-1d7e-4c55-9d0e-7a4b2c1d9e01}")),
        .devicePushToken = QString(),
        .platform = PushNotificationPlatform::Android};
    const LoginUserRequest request = form.ToRequest();
    EXPECT_EQ(request.Email, form.email);  // nothing is trimmed
    EXPECT_EQ(request.Password, form.password);
    EXPECT_EQ(request.ClientId, QStringLiteral("client-1"));
    EXPECT_EQ(request.MobileDevice.Username, form.email);
    EXPECT_EQ(request.MobileDevice.UniqueDeviceToken, form.uniqueDeviceToken);
    // A device without a push token is still sent, with the token left empty.
    EXPECT_TRUE(request.MobileDevice.DevicePushToken.isEmpty());
    EXPECT_EQ(request.MobileDevice.DevicePlatform, PushNotificationPlatform::Android);
}

TEST(LoginSubmission, OnlyAReplyWithAnAccessTokenLogsIn) {
    auto good = std::make_shared<LoginUserResponse>();
    good->accessToken = QStringLiteral("a");
    auto empty = std::make_shared<LoginUserResponse>();
    // A refresh token alone is not enough: the access token stays empty, so the reply must be
    // refused. A null reply gives false as well, so callers may pass one.
    empty->refreshToken = QStringLiteral("r");
    EXPECT_TRUE(LoginSubmission::IsUsableReply(good));
    EXPECT_FALSE(LoginSubmission::IsUsableReply(empty));
    EXPECT_FALSE(LoginSubmission::IsUsableReply(nullptr));
}

}  // namespace
}  // namespace varnholm
