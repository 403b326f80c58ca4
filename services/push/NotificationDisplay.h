#pragma once

#include "platform/device/Vibration.h"
#include "platform/rx/Disposable.h"
#include "platform/time/Clock.h"
#include "services/push/INotificationBanner.h"

#include <deque>
#include <functional>
#include <memory>

namespace varnholm {

/// Shows received notifications inside the app as banners, one at a time and in order: the next
/// banner appears only after the one before has faded out and gone. Main thread only.
class NotificationDisplay {
public:
    struct Settings {
        double notificationDuration = 5;  // seconds a banner stays before it closes by itself
        bool vibrate = false;             // vibrate once when a banner appears
        bool closeAutomatically = false;  // close a banner after the duration
    };
    /// Makes a banner from the template as a hidden child of the display, filling its area.
    using BannerFactory = std::function<std::shared_ptr<INotificationBanner>()>;

    NotificationDisplay(Clock& clock, BannerFactory notificationViewTemplate, device::Vibration* vibration,
                        Settings settings);
    ~NotificationDisplay();
    NotificationDisplay(const NotificationDisplay&) = delete;
    NotificationDisplay& operator=(const NotificationDisplay&) = delete;

    /// Shows the banner at once when none is on screen or waiting; otherwise it waits its turn.
    void Show(const QString& title, const QString& content, std::function<void()> onClickAction);

    void EnqueueNotification(const QString& title, const QString& content, std::function<void()> onClickAction);
    void ShowNextNotification();
    void NotificationClosedCallback();

    std::size_t QueuedCount() const { return _notificationQueue.size(); }
    bool IsShowing() const { return _currentNotification != nullptr; }

private:
    Clock& clock_;
    BannerFactory _notificationViewTemplate;
    device::Vibration* vibration_;
    Settings settings_;
    std::deque<std::shared_ptr<INotificationBanner>> _notificationQueue;
    std::shared_ptr<INotificationBanner> _currentNotification;
    rx::SerialDisposable fadeIn_;
    rx::SerialDisposable fadeOut_;  // apart from fadeIn_: a fade-out that ends at once starts the next fade-in
    rx::SerialDisposable closeTrigger_;
    bool closing_ = false;
};

}  // namespace varnholm
