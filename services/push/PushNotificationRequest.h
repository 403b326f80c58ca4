#pragma once

#include <QString>

namespace varnholm {

/// A request to subscribe or unsubscribe a push topic.
struct PushNotificationRequest {
    enum class PushNotificationRequestType { SUBSCRIBE = 0, UNSUBSCRIBE = 1 };

    PushNotificationRequest(PushNotificationRequestType requestType, QString topic)
        : type(requestType), SNSTopic(std::move(topic)) {}

    PushNotificationRequestType type;
    QString SNSTopic;
};

}  // namespace varnholm
