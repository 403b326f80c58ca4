/*
 * Maps a runtime platform name to the push platform that the backend requests carry.
 */
#include "services/backend/PushNotificationPlatform.h"

#include <stdexcept>

namespace varnholm::PushNotificationPlatformMethods {

// The match is exact and case-sensitive: "Android" is accepted, while "android" or an empty name
// throws std::invalid_argument, so there is no fallback platform.
PushNotificationPlatform AsPushNotificationPlatform(const QString& platform) {
    if (platform == QLatin1String("IPhonePlayer")) {
        return PushNotificationPlatform::iOS;
    }
    if (platform == QLatin1String("Android")) {
        return PushNotificationPlatform::Android;
    }
    throw std::invalid_argument(
        QStringLiteral("Failed to get current platform as Push Notification Platform: %1 is an unsupported platform.")
            .arg(platform)
            .toStdString());
}

}  // namespace varnholm::PushNotificationPlatformMethods
