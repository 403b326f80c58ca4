#pragma once

#include "platform/json/JsonField.h"

#include <QString>

namespace varnholm {

enum class PushNotificationPlatform { iOS = 0, Android = 1 };

/// The platform this build reports; the push and login requests name it.
inline constexpr const char* kRunningPlatform = "Android";

namespace PushNotificationPlatformMethods {

/// The push platform of a running-platform name ("IPhonePlayer" or "Android"); any other name
/// throws std::invalid_argument.
PushNotificationPlatform AsPushNotificationPlatform(const QString& platform);

}  // namespace PushNotificationPlatformMethods

}  // namespace varnholm

template <>
struct varnholm::json::EnumNames<varnholm::PushNotificationPlatform> {
    static constexpr std::array entries{
        EnumEntry<PushNotificationPlatform>{PushNotificationPlatform::iOS, "iOS", "ios"},
        EnumEntry<PushNotificationPlatform>{PushNotificationPlatform::Android, "Android", "android"},
    };
};
