/*
 * Carries the requests that register a device for push messages and manage its topics.
 * Registration trades the device's push token for an EndpointArn, which a subscription then has to
 * present, so registering comes first.
 */
#pragma once

#include "platform/json/JsonField.h"
#include "services/backend/PushNotificationPlatform.h"

#include <QString>

namespace varnholm {

struct PushRegistrationRequest {
    QString PushToken;
    // Preset to iOS, so it has to be set on other platforms.
    PushNotificationPlatform Platform = PushNotificationPlatform::iOS;
    QString UserId;

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("PushToken", self.PushToken);
        v("Platform", self.Platform);
        v("UserId", self.UserId);
    }
};

/// The backend's endpoint id for this device.
struct PushRegistrationResponse {
    QString EndpointArn;

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("EndpointArn", self.EndpointArn);
    }
};

struct PushSubscriptionRequest {
    QString EndpointArn;
    QString TopicId;
    QString UserId;

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("EndpointArn", self.EndpointArn);
        v("TopicId", self.TopicId);
        v("UserId", self.UserId);
    }
};

// Works by user and topic name, where subscribing takes an endpoint and a topic id; the values
// cannot simply be passed across.
struct PushUnsubscriptionRequest {
    QString UserId;
    QString TopicName;

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("UserId", self.UserId);
        v("TopicName", self.TopicName);
    }
};

}  // namespace varnholm
