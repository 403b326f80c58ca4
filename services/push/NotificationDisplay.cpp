/*
 * Queues banners and takes each through fade-in, closing and fade-out before the next one starts.
 * Show enqueues and starts the chain when idle; after that, the end of each fade-out calls
 * ShowNextNotification. _currentNotification marks the display as busy, and closing_ marks a
 * fade-out under way.
 */
#include "services/push/NotificationDisplay.h"

#include <chrono>

namespace varnholm {

NotificationDisplay::NotificationDisplay(Clock& clock, BannerFactory notificationViewTemplate,
                                         device::Vibration* vibration, Settings settings)
    : clock_(clock),
      _notificationViewTemplate(std::move(notificationViewTemplate)),
      vibration_(vibration),
      settings_(settings) {}

NotificationDisplay::~NotificationDisplay() {
    // The callbacks behind these three hold a plain this, so they are cancelled before the members
    // go.
    closeTrigger_.Dispose();
    fadeIn_.Dispose();
    fadeOut_.Dispose();
}

void NotificationDisplay::Show(const QString& title, const QString& content, std::function<void()> onClickAction) {
    EnqueueNotification(title, content, std::move(onClickAction));
    // Exactly one queued banner means it is the one just added. When the factory gave none, the
    // queue is still empty and nothing starts.
    if (_notificationQueue.size() == 1 && !_currentNotification) {
        ShowNextNotification();
    }
}

void NotificationDisplay::EnqueueNotification(const QString& title, const QString& content,
                                              std::function<void()> onClickAction) {
    std::shared_ptr<INotificationBanner> banner = _notificationViewTemplate ? _notificationViewTemplate() : nullptr;
    if (!banner) {
        return;
    }
    banner->SetActive(false);
    banner->Init(title, content, std::move(onClickAction));
    _notificationQueue.push_back(std::move(banner));
}

void NotificationDisplay::ShowNextNotification() {
    if (_notificationQueue.empty() || _currentNotification) {
        return;
    }
    _currentNotification = _notificationQueue.front();
    _notificationQueue.pop_front();
    closing_ = false;
    _currentNotification->SetActive(true);
    fadeIn_.Set(_currentNotification->TransitionIn().Subscribe([](const TransitionArgs&) {}, [](rx::Error) {}));
    if (settings_.vibrate && vibration_) {
        vibration_->Vibrate();
    }

    // Whichever comes first closes the banner; the other is dropped with it. The duration counts
    // from now, so the fade-in is part of it.
    auto triggers = std::make_shared<rx::CompositeDisposable>();
    // Disposes both triggers first, so a tap and the timer cannot each close a banner; the late
    // one might otherwise hit its successor.
    const auto close = [this, triggers] {
        triggers->Dispose();
        NotificationClosedCallback();
    };
    triggers->Add(_currentNotification->CloseStream().Subscribe([close](const rx::Unit&) { close(); }));
    if (settings_.closeAutomatically) {
        // The setting is in seconds, so 2.5 becomes 2500 milliseconds.
        const auto duration = std::chrono::milliseconds(std::llround(settings_.notificationDuration * 1000));
        triggers->Add(clock_.Schedule(duration, close));
    }
    closeTrigger_.Set(rx::Disposable([triggers] { triggers->Dispose(); }));
}

void NotificationDisplay::NotificationClosedCallback() {
    // Ignores a close with no banner on screen or with its fade-out already running.
    if (!_currentNotification || closing_) {
        return;
    }
    closing_ = true;
    const std::shared_ptr<INotificationBanner> banner = _currentNotification;
    const auto gone = [this, banner] {
        // The lambda is used for both error and completion; once the banner has been replaced or
        // cleared, a further call does nothing.
        if (_currentNotification != banner) {
            return;
        }
        banner->Destroy();
        // Must be cleared before ShowNextNotification, which returns early while a banner is
        // current.
        _currentNotification.reset();
        closing_ = false;
        ShowNextNotification();
    };
    fadeOut_.Set(banner->TransitionOut().Subscribe([](const TransitionArgs&) {}, [gone](rx::Error) { gone(); }, gone));
}

}  // namespace varnholm
