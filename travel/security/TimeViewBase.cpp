#include "travel/security/TimeViewBase.h"

#include "platform/rx/Catch.h"
#include "platform/rx/Return.h"
#include "platform/rx/Switch.h"
#include "platform/rx/Timer.h"

namespace varnholm {

void TimeViewBase::OnShown() {
    polling_.Clear();
    latest_.clear();
    const auto context = RunningTravelContext();
    if (!context) {
        return;
    }
    ISecurityData& security = context->security;
    (rx::Timer(context->clock, std::chrono::milliseconds(0), QueueRefreshTime) |
     rx::SwitchMap([&security](std::int64_t) {
         return security.GetQueues() | rx::Catch([](rx::Error) { return rx::Return(SecurityQueueList()); });
     })).Subscribe(polling_, [this](const SecurityQueueList& queues) { latest_ = queues; });
    rx::Timer(context->clock, std::chrono::milliseconds(0), _refreshTime)
        .Subscribe(polling_, [this](const std::int64_t&) {
            UpdateWaitingTimeDisplay(latest_);
            UpdateLocalTimeDisplay();
        });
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
