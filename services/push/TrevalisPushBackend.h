/*
 * Implements the push backend interface on top of a client it refers to but does not own.
 */
#pragma once

#include "services/push/PushBackend.h"

namespace varnholm {

// A forward declaration is enough because only a reference is held here; the .cpp includes the
// full type for the calls.
class TrevalisAPI;

/// Push registration and topics through the backend client.
class TrevalisPushBackend final : public PushBackend {
public:
    /// `api` outlives this object.
    explicit TrevalisPushBackend(const TrevalisAPI& api) : api_(api) {}

    rx::Observable<std::shared_ptr<PushRegistrationResponse>> RegisterForPushNotifications(
        const PushRegistrationRequest& request) override;
    rx::Observable<QString> SubscribeToPushNotification(const PushSubscriptionRequest& request) override;
    rx::Observable<QString> SubscribeToPushNotificationAnonymous(const PushSubscriptionRequest& request) override;
    rx::Observable<bool> UnsubscribeFromPushNotification(const PushUnsubscriptionRequest& request) override;
    rx::Observable<bool> UnsubscribeFromPushNotificationAnonymous(const PushUnsubscriptionRequest& request) override;

private:
    // Being const, it limits this class to the client's const methods; as a reference, it cannot
    // be pointed at another client later.
    const TrevalisAPI& api_;
};

}  // namespace varnholm
