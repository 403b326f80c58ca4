/*
 * Stores the push state as JSON and reads it back, falling back to an empty status.
 */
#include "services/push/NotificationServiceStatus.h"

#include "services/storage/DataStoreManagerJson.h"

namespace varnholm {

void NotificationServiceStatus::Save(DataStoreManager& store) const {
    store.SaveAsJson(this, {}, true);
}

NotificationServiceStatus NotificationServiceStatus::Load(DataStoreManager& store) {
    const auto loaded = store.LoadFromJson<NotificationServiceStatus>();
    // A file holding only EndpointArn or Subscriptions counts as no saved status.
    if (loaded && (!loaded->Token.isEmpty() || !loaded->TrevalisEndpointArn.isEmpty())) {
        return *loaded;
    }
    return {};
}

}  // namespace varnholm
