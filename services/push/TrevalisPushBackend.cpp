/*
 * Forwards push calls to the backend client and turns its optional replies into plain values. Text
 * and Truth do that conversion for the topic calls, while registration replies pass through
 * unchanged. Errors are not handled here, so they reach the subscriber, where the manager's retry
 * and logging deal with them.
 */
#include "services/push/TrevalisPushBackend.h"

#include "platform/rx/Map.h"
#include "services/backend/TrevalisAPI.h"

namespace varnholm {
namespace {

// An empty reply is an empty subscription id, or "not unsubscribed".
rx::Observable<QString> Text(rx::Observable<std::optional<QString>> reply) {
    return reply | rx::Map([](const std::optional<QString>& text) { return text.value_or(QString()); });
}

rx::Observable<bool> Truth(rx::Observable<std::optional<bool>> reply) {
    // No reply and a reply of false look the same to the caller.
    return reply | rx::Map([](const std::optional<bool>& value) { return value.value_or(false); });
}

}  // namespace

rx::Observable<std::shared_ptr<PushRegistrationResponse>> TrevalisPushBackend::RegisterForPushNotifications(
    const PushRegistrationRequest& request) {
    // The reply pointer is handed on unchecked; the manager tests it for null before reading the
    // endpoint.
    return api_.RegisterForPushNotifications(request);
}

rx::Observable<QString> TrevalisPushBackend::SubscribeToPushNotification(const PushSubscriptionRequest& request) {
    return Text(api_.SubscribeToPushNotification(request));
}

rx::Observable<QString> TrevalisPushBackend::SubscribeToPushNotificationAnonymous(
    const PushSubscriptionRequest& request) {
    return Text(api_.SubscribeToPushNotificationAnonymous(request));
}

rx::Observable<bool> TrevalisPushBackend::UnsubscribeFromPushNotification(const PushUnsubscriptionRequest& request) {
    return Truth(api_.UnsubscribeFromPushNotification(request));
}

rx::Observable<bool> TrevalisPushBackend::UnsubscribeFromPushNotificationAnonymous(
    const PushUnsubscriptionRequest& request) {
    return Truth(api_.UnsubscribeFromPushNotificationAnonymous(request));
}

}  // namespace varnholm
