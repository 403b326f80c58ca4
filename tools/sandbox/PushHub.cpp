/*
 * Plays the push service in memory, from device token to delivered notification. Register ties a
 * token to an endpoint and Subscribe ties a registered endpoint to a topic. Send goes the other
 * way, from topic through endpoints to tokens, and puts a copy into each token's queue, where Next
 * picks it up. One mutex guards all state, and one condition variable wakes the waiting polls.
 */
#include "tools/sandbox/PushHub.h"

#include "tools/sandbox/Accounts.h"

#include <algorithm>
#include <set>

namespace varnholm::sandbox {

std::string PushHub::NewDeviceToken() {
    std::lock_guard lock(mutex_);
    std::string token = "desktop-" + NewToken();
    // Creates an empty queue, so that Send can reach the device before it has registered or
    // polled.
    queues_[token];
    return token;
}

// Also accepts tokens that NewDeviceToken did not make. For a known token the stored endpoint
// comes back unchanged, even if `platform` differs this time.
std::string PushHub::Register(const std::string& pushToken, const std::string& platform, const std::string& userId) {
    (void)userId;
    std::lock_guard lock(mutex_);
    auto& endpoint = endpointOfToken_[pushToken];
    if (endpoint.empty()) {
        endpoint = "arn:sandbox:push:qev:endpoint/" + platform + "/" + NewToken();
    }
    queues_[pushToken];
    return endpoint;
}

// The map is keyed by token, so the endpoint has to be searched for among its values. A repeated
// subscription is not stored twice. The returned name is new on each call and is not kept;
// Unsubscribe goes by user and topic.
std::optional<std::string> PushHub::Subscribe(const std::string& endpoint, const std::string& topic,
                                              const std::string& userId) {
    std::lock_guard lock(mutex_);
    const bool known = std::any_of(endpointOfToken_.begin(), endpointOfToken_.end(),
                                   [&](const auto& entry) { return entry.second == endpoint; });
    if (!known) {
        return std::nullopt;
    }
    const bool already = std::any_of(subscriptions_.begin(), subscriptions_.end(), [&](const Subscription& s) {
        return s.endpoint == endpoint && s.topic == topic && s.userId == userId;
    });
    if (!already) {
        subscriptions_.push_back({endpoint, topic, userId});
    }
    return "arn:sandbox:push:qev:" + topic + ":" + NewToken();
}

// Removes the topic for all endpoints of this user at once.
bool PushHub::Unsubscribe(const std::string& userId, const std::string& topic) {
    std::lock_guard lock(mutex_);
    const auto before = subscriptions_.size();
    std::erase_if(subscriptions_, [&](const Subscription& s) { return s.userId == userId && s.topic == topic; });
    return subscriptions_.size() != before;
}

// Lists a topic twice if the endpoint subscribed to it under two user ids.
std::vector<std::string> PushHub::Topics(const std::string& endpoint) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> topics;
    for (const Subscription& s : subscriptions_) {
        if (s.endpoint == endpoint) {
            topics.push_back(s.topic);
        }
    }
    return topics;
}

std::vector<std::string> PushHub::TopicsOfUser(const std::string& userId) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> topics;
    for (const Subscription& s : subscriptions_) {
        if (s.userId == userId) {
            topics.push_back(s.topic);
        }
    }
    return topics;
}

// A device token takes precedence over a topic, and an unknown one reaches nobody and returns 0.
int PushHub::Send(const PushMessage& message) {
    std::lock_guard lock(mutex_);
    // A set, so that a device subscribed under two user ids gets the message once.
    std::set<std::string> tokens;
    if (!message.deviceToken.empty()) {
        if (queues_.count(message.deviceToken)) {
            tokens.insert(message.deviceToken);
        }
    } else if (!message.topic.empty()) {
        for (const Subscription& s : subscriptions_) {
            if (s.topic != message.topic) {
                continue;
            }
            for (const auto& [token, endpoint] : endpointOfToken_) {
                if (endpoint == s.endpoint) {
                    tokens.insert(token);
                }
            }
        }
    } else {
        for (const auto& [token, queue] : queues_) {
            tokens.insert(token);
        }
    }
    nlohmann::json data = nlohmann::json::object();
    for (const auto& [key, value] : message.data) {
        data[key] = value;
    }
    const nlohmann::json notification = {
        {"id", std::to_string(nextId_++)}, {"title", message.title}, {"text", message.text}, {"data", data},
        {"badge", message.badge},          {"topic", message.topic},
    };
    for (const std::string& token : tokens) {
        queues_[token].push_back(notification);
    }
    // Polls for different tokens wait on the same condition variable, so all must wake and look at
    // their own queue.
    arrived_.notify_all();
    return static_cast<int>(tokens.size());
}

std::optional<nlohmann::json> PushHub::Next(const std::string& deviceToken, std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    // Looking up the queue creates it, so a token that has merely polled also receives later
    // messages to every device. After Shutdown the wait ends at once, but notifications still
    // queued are handed out.
    arrived_.wait_for(lock, timeout, [&] { return shutdown_ || !queues_[deviceToken].empty(); });
    auto& queue = queues_[deviceToken];
    if (queue.empty()) {
        return std::nullopt;
    }
    nlohmann::json next = std::move(queue.front());
    queue.pop_front();
    return next;
}

void PushHub::Shutdown() {
    std::lock_guard lock(mutex_);
    // Set under the lock so that a poll about to sleep cannot miss it. Nothing resets it.
    shutdown_ = true;
    arrived_.notify_all();
}

}  // namespace varnholm::sandbox
