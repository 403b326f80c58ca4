#pragma once

#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "shell/screens/TransitionArgs.h"

#include <QString>

#include <functional>

namespace varnholm {

/// One in-app banner as the notification display drives it; NotificationView is the scene's banner.
class INotificationBanner {
public:
    virtual ~INotificationBanner() = default;

    /// Hidden and transparent, with its texts; a tap on the banner closes it and runs `openAction`.
    virtual void Init(const QString& title, const QString& content, std::function<void()> openAction) = 0;
    virtual void SetActive(bool active) = 0;
    /// Fades in; reports progress and ends with the fade.
    virtual rx::Observable<TransitionArgs> TransitionIn() = 0;
    /// Fades out and deactivates; at once when the user already closed it.
    virtual rx::Observable<TransitionArgs> TransitionOut() = 0;
    /// Fires once, then ends, after the user has closed the banner.
    virtual rx::Observable<rx::Unit> CloseStream() = 0;
    /// Takes the banner out of the scene.
    virtual void Destroy() = 0;
};

}  // namespace varnholm
