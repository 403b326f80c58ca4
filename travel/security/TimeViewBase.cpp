#include "travel/security/TimeViewBase.h"

#include "platform/rx/Switch.h"
#include "platform/rx/Timer.h"

namespace varnholm {

void TimeViewBase::OnShown() {
    polling_.Clear();
    latest_.reset();
    queuesFailed_ = false;
    const auto context = RunningTravelContext();
    if (!context) {
        return;
    }
    ISecurityData& security = context->security;
    (rx::Timer(context->clock, std::chrono::milliseconds(0), QueueRefreshTime) |
     rx::SwitchMap([&security](std::int64_t) { return security.GetQueues(); }))
        .Subscribe(
            polling_,
            [this](const SecurityQueueList& queues) {
                const bool first = !latest_;
                latest_ = queues;
                // The first answer of a showing is shown at once: waiting for the next tick would leave
                // "not available" up for as long as 5 s while the time is known.
                if (first) {
                    ShowWaitingTime(queues);
                }
            },
            [this](rx::Error) { queuesFailed_ = true; });
    rx::Timer(context->clock, std::chrono::milliseconds(0), _refreshTime)
        .Subscribe(polling_, [this](const std::int64_t&) {
            // Shown again before its first answer, the view keeps the time it showed last until
            // that answer comes, rather than flashing "not available" on every return.
            if (!queuesFailed_ && (latest_ || !answered_)) {
                ShowWaitingTime(latest_.value_or(SecurityQueueList()));
            }
            UpdateLocalTimeDisplay();
        });
}

void TimeViewBase::ShowWaitingTime(const SecurityQueueList& queues) {
    answered_ = answered_ || latest_.has_value();
    UpdateWaitingTimeDisplay(queues);
}

void TimeViewBase::OnHidden() {
    polling_.Clear();
}

void TimeViewBase::UpdateLocalTimeDisplay() {
    if (const auto context = RunningTravelContext(); context && _localTimeText) {
        _localTimeText->SetText(context->formats.HoursAndMinutesString(context->serverTime()));
    }
}

}  // namespace varnholm
