/*
 * Carries the data of the account, login and password calls and binds it to JSON. A static Fields
 * template hands a visitor one key and one member at a time, so a single list can serve both
 * reading and writing. The key strings are the contract with the backend: renaming a member leaves
 * the JSON alone, changing a key does not. A member that is missing from Fields is not seen by the
 * visitor at all.
 */
#pragma once

#include "platform/json/JsonField.h"
#include "services/backend/PushNotificationPlatform.h"

#include <QString>
#include <QUuid>

namespace varnholm {

/// The token reply of login, refresh and sign-up.
struct LoginUserResponse {
    QString accessToken;
    QString refreshToken;
    QString tokenType;
    int expiresIn = 0;

    // Lets a derived reply be deleted through this type. A virtual member also means the struct is
    // no aggregate, so it is filled member by member and not from a braced list.
    virtual ~LoginUserResponse() = default;

    // Self is deduced, so a const object and a mutable one both go through this list. The keys are
    // snake case, unlike the members they name.
    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("access_token", self.accessToken);
        v("refresh_token", self.refreshToken);
        v("token_type", self.tokenType);
        v("expires_in", self.expiresIn);
    }
};

// This type and the next add no members and inherit Fields, so they share the JSON shape of
// LoginUserResponse and differ only as C++ types.
struct LoginRefreshResponse : LoginUserResponse {};
struct RegisterUserResponse : LoginUserResponse {};

/// The signed-in user's profile, reply of "account/Get".
struct UserAccount {
    int UserId = 0;
    QString FirstNames;
    QString LastName;
    QString Email;
    QString PhoneNumber;
    QString VehicleLicensePlateNumber;

    virtual ~UserAccount() = default;

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("UserId", self.UserId);
        v("FirstNames", self.FirstNames);
        v("LastName", self.LastName);
        v("Email", self.Email);
        v("PhoneNumber", self.PhoneNumber);
        v("VehicleLicensePlateNumber", self.VehicleLicensePlateNumber);
    }
};

struct RegisterUserRequest : UserAccount {
    QString Password;
    QString ClientId;

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        // Declaring Fields here hides the inherited one, so the base list has to be called
        // explicitly. Without this line the request would carry only Password and ClientId and
        // lose the whole profile.
        UserAccount::Fields(v, self);
        v("Password", self.Password);
        v("ClientId", self.ClientId);
    }
};

struct UpdateUserAccountRequest : UserAccount {
    QString Password;

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        // Needed for the same reason as in RegisterUserRequest: the profile keys come from the
        // base list, and only Password is added.
        UserAccount::Fields(v, self);
        v("Password", self.Password);
    }
};

/// The device part of login and refresh.
struct DeviceInfo {
    QString Username;
    QUuid UniqueDeviceToken;
    QString DevicePushToken;
    // The preset is a real platform, not an "unknown" value, so a caller on Android has to set it
    // or the request names iOS.
    PushNotificationPlatform DevicePlatform = PushNotificationPlatform::iOS;

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("Username", self.Username);
        v("UniqueDeviceToken", self.UniqueDeviceToken);
        v("DevicePushToken", self.DevicePushToken);
        v("DevicePlatform", self.DevicePlatform);
    }
};

struct LoginUserRequest {
    QString Email;
    QString Password;
    QString ClientId;
    QString AppVersion;
    DeviceInfo MobileDevice;

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("Email", self.Email);
        v("Password", self.Password);
        v("ClientId", self.ClientId);
        v("AppVersion", self.AppVersion);
        // DeviceInfo has its own Fields, so its keys stay grouped under "MobileDevice" and do not
        // mix with the request's own.
        v("MobileDevice", self.MobileDevice);
    }
};

// Takes the refresh token in place of the email and password of LoginUserRequest; the client,
// version and device parts match.
struct LoginRefreshRequest {
    QString ClientId;
    QString AppVersion;
    QString RefreshToken;
    DeviceInfo MobileDevice;

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("ClientId", self.ClientId);
        v("AppVersion", self.AppVersion);
        v("RefreshToken", self.RefreshToken);
        v("MobileDevice", self.MobileDevice);
    }
};

struct ChangePasswordRequest {
    QString OldPassword;
    QString NewPassword;

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("OldPassword", self.OldPassword);
        v("NewPassword", self.NewPassword);
    }
};

struct ForgotPasswordRequest {
    QString username;

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        // Lower case here, while DeviceInfo uses "Username"; the two keys are not interchangeable.
        v("username", self.username);
    }
};

/// The anonymous installation's registration.
struct UpdateAnonymousUserRequest {
    // A default QUuid is the null UUID, so this has to be filled in before the request identifies
    // an installation.
    QUuid UniqueDeviceToken;
    QString DevicePushToken;
    QString DeviceArn;
    PushNotificationPlatform DevicePlatform = PushNotificationPlatform::iOS;

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("UniqueDeviceToken", self.UniqueDeviceToken);
        v("DevicePushToken", self.DevicePushToken);
        v("DeviceArn", self.DeviceArn);
        v("DevicePlatform", self.DevicePlatform);
    }
};

/// A one-time token that signs the user in on the operator's web pages.
struct PasswordToken {
    QString Token;

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("Token", self.Token);
    }
};

struct AddPromocodeRequest {
    QString Promocode;

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("Promocode", self.Promocode);
    }
};

}  // namespace varnholm
