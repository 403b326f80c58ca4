#pragma once

#include <QString>

#include <map>
#include <memory>
#include <string_view>

namespace varnholm {

class DataStoreManager;

/// The push save file: the device token, the backend's endpoint for it and old topic subscriptions.
struct NotificationServiceStatus {
    static constexpr std::string_view JsonTypeName = "Assets.Scripts.PushNotification.NotificationServiceStatus";

    QString Token;
    QString EndpointArn;  // kept as read, for older files
    QString TrevalisEndpointArn;
    std::map<QString, QString> Subscriptions;

    /// Writes the file with embedded type names; the caller does not wait.
    void Save(DataStoreManager& store) const;
    /// The saved status when it holds a token or an endpoint, else a new empty one.
    static NotificationServiceStatus Load(DataStoreManager& store);

    template <class V, class Self>
    static void Fields(V& v, Self& self) {
        v("Token", self.Token);
        v("EndpointArn", self.EndpointArn);
        v("TrevalisEndpointArn", self.TrevalisEndpointArn);
        v("Subscriptions", self.Subscriptions);
    }
};

}  // namespace varnholm
