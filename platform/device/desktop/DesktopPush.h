#pragma once

#include "platform/device/PushService.h"
#include "platform/device/desktop/DesktopPushFeed.h"
#include "platform/rx/Subject.h"

#include <QUrl>

#include <memory>
#include <optional>
#include <vector>

namespace varnholm::device {

/// The desktop has no push provider: the sandbox's push queue (through a feed) or a test plays its
/// part by handing over a token and notifications here. Local notifications are kept for inspection.
class DesktopPush final : public PushService {
public:
    /// Starts the service and, when it has one, the feed from the push queue.
    void Start() override;
    rx::Observable<PushToken> Tokens() const override;
    rx::Observable<std::vector<PushNotification>> Received() const override { return received_.AsObservable(); }
    rx::Observable<PushNotification> Tapped() const override { return tapped_.AsObservable(); }
    void PostLocalNotification(const PushNotification& notification) override { posted_.push_back(notification); }

    /// As if the provider had issued `token`.
    void DeliverToken(const QString& provider, const QString& token);
    /// As if `notifications` had arrived.
    void Receive(const std::vector<PushNotification>& notifications) { received_.OnNext(notifications); }
    /// As if the user had tapped `notification`.
    void Tap(const PushNotification& notification) { tapped_.OnNext(notification); }

    /// Takes the token and the notifications from the push queue at `queue` once started.
    void FeedFrom(const QUrl& queue);
    const DesktopPushFeed* Feed() const { return feed_.get(); }

    bool IsStarted() const { return started_; }
    const std::vector<PushNotification>& PostedLocalNotifications() const { return posted_; }

private:
    bool started_ = false;
    rx::BehaviorSubject<std::optional<PushToken>> token_;
    rx::Subject<std::vector<PushNotification>> received_;
    rx::Subject<PushNotification> tapped_;
    std::vector<PushNotification> posted_;
    std::unique_ptr<DesktopPushFeed> feed_;
};

}  // namespace varnholm::device
