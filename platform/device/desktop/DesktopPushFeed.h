#pragma once

#include "platform/net/HttpClient.h"

#include <QTimer>
#include <QUrl>

#include <chrono>
#include <memory>
#include <optional>

namespace varnholm::device {

class DesktopPush;

/// Plays the phone's push provider against a push queue over plain HTTP (the sandbox's
/// `_sandbox/push/`): it asks the queue for a device token, hands it to the push service, and then
/// long-polls for the notifications sent to that token. It has its own connection, so a poll that
/// waits never counts as the app's own traffic. Main thread only.
class DesktopPushFeed {
public:
    /// `queue` ends with "/"; `wait` is how long one poll may wait for a notification.
    DesktopPushFeed(DesktopPush& push, QUrl queue, std::chrono::milliseconds wait = std::chrono::seconds(25));
    ~DesktopPushFeed();
    DesktopPushFeed(const DesktopPushFeed&) = delete;
    DesktopPushFeed& operator=(const DesktopPushFeed&) = delete;

    /// Asks for a token and starts polling; a second call changes nothing.
    void Start();
    /// The token the queue issued, once it has.
    const std::optional<QString>& Token() const { return token_; }

private:
    void RequestToken();
    void Poll();
    void RetryLater(void (DesktopPushFeed::*step)());

    DesktopPush& push_;
    QUrl queue_;
    std::chrono::milliseconds wait_;
    std::unique_ptr<net::HttpClient> client_;
    std::optional<QString> token_;
    std::optional<net::HttpTransfer> running_;
    QTimer retry_;
    bool started_ = false;
};

}  // namespace varnholm::device
