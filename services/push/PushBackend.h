/*
 * Declares the calls through which the push manager registers a device token and changes topic
 * subscriptions, each answering through an observable.
 */
#pragma once

#include "platform/rx/Observable.h"
#include "services/backend/PushModels.h"

#include <memory>

namespace varnholm {

/// The backend calls of push registration and topics, as the backend client offers them.
class PushBackend {
public:
    virtual ~PushBackend() = default;
    virtual rx::Observable<std::shared_ptr<PushRegistrationResponse>> RegisterForPushNotifications(
        const PushRegistrationRequest& request) = 0;
    virtual rx::Observable<QString> SubscribeToPushNotification(const PushSubscriptionRequest& request) = 0;
    // The manager picks this variant when no user is logged in, and the plain one otherwise; both
    // take the same request, as do the two unsubscribe calls.
    virtual rx::Observable<QString> SubscribeToPushNotificationAnonymous(const PushSubscriptionRequest& request) = 0;
    virtual rx::Observable<bool> UnsubscribeFromPushNotification(const PushUnsubscriptionRequest& request) = 0;
    virtual rx::Observable<bool> UnsubscribeFromPushNotificationAnonymous(const PushUnsubscriptionRequest& request) = 0;
};

}  // namespace varnholm
