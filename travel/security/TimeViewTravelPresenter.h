#pragma once

#include "platform/rx/Disposable.h"
#include "platform/widgets/Button.h"
#include "travel/security/TimeViewBase.h"

namespace varnholm {

/// The home screen's waiting-time ticker: one checkpoint every 5 s with a flip, and a header that
/// opens the security forecast.
class TimeViewTravelPresenter : public TimeViewBase {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::Button* headerButton MEMBER _headerButton REQUIRED)

public:
    static constexpr double FlipSeconds = 0.2;

    /// Opens the security forecast screen.
    void OnHeaderClicked();
    int CurrentWaitingTimeIndex() const { return _currentWaitingTimeIndex; }

protected:
    void OnCreated() override;
    void OnDestroying() override;
    void UpdateWaitingTimeDisplay(const SecurityQueueList& queues) override;

private:
    widgets::Button* _headerButton = nullptr;
    int _currentWaitingTimeIndex = 0;
    rx::Disposable headerClicks_;
    rx::SerialDisposable flip_;
};

}  // namespace varnholm
