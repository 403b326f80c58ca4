#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace varnholm::sandbox {

/// A notification to hand to the devices that the push stand-in serves.
struct PushMessage {
    std::string topic;        // deliver to the endpoints subscribed to this topic
    std::string deviceToken;  // or to this one device token; both empty: every device
    std::string title;
    std::string text;
    std::map<std::string, std::string> data;  // the user-data map; a flight notification carries {"tag": ...}
    int badge = 0;
};

/// The push service and the backend's push registry in one: device tokens, the endpoints the
/// backend made for them, topic subscriptions, and a queue of notifications per device that a
/// desktop push stand-in long-polls. Thread-safe on its own.
class PushHub {
public:
    /// A new device token, as the phone's push service would hand one to the app.
    std::string NewDeviceToken();
    /// The backend's endpoint for a device token (the same one again for a known token).
    std::string Register(const std::string& pushToken, const std::string& platform, const std::string& userId);
    /// Subscribes an endpoint to a topic; nothing when the endpoint is unknown.
    std::optional<std::string> Subscribe(const std::string& endpoint, const std::string& topic,
                                         const std::string& userId);
    /// Ends the subscriptions of `userId` to `topic`; false when there were none.
    bool Unsubscribe(const std::string& userId, const std::string& topic);
    /// The topics an endpoint is subscribed to.
    std::vector<std::string> Topics(const std::string& endpoint) const;
    /// The topics subscribed to under a user id (an e-mail or a device identifier).
    std::vector<std::string> TopicsOfUser(const std::string& userId) const;

    /// Queues the message for every device it reaches; returns how many.
    int Send(const PushMessage& message);
    /// Waits up to `timeout` for the next notification of a device token.
    std::optional<nlohmann::json> Next(const std::string& deviceToken, std::chrono::milliseconds timeout);
    /// Wakes every waiting poll for good; called when the sandbox stops.
    void Shutdown();

private:
    struct Subscription {
        std::string endpoint;
        std::string topic;
        std::string userId;
    };

    mutable std::mutex mutex_;
    std::condition_variable arrived_;
    std::map<std::string, std::string> endpointOfToken_;
    std::map<std::string, std::deque<nlohmann::json>> queues_;
    std::vector<Subscription> subscriptions_;
    int nextId_ = 1;
    bool shutdown_ = false;
};

}  // namespace varnholm::sandbox
