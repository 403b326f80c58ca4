#pragma once

#include "platform/rx/Disposable.h"
#include "platform/scene/Component.h"
#include "platform/widgets/TextElement.h"
#include "travel/common/TravelContext.h"

#include <chrono>
#include <optional>

namespace varnholm {

/// Shows the airport's local time and a security waiting time while it is visible: the queues are
/// fetched at once and every minute, and the display follows the latest answer every 5 s, the
/// first answer of each showing at once. A failed fetch ends the fetching until the next showing:
/// the waiting time keeps its last text, while the clock keeps going, as a frozen clock would look
/// broken.
class TimeViewBase : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::TextElement* localTimeText MEMBER _localTimeText REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* waitingTimeText MEMBER _waitingTimeText REQUIRED)

public:
    static constexpr std::chrono::seconds _refreshTime{5};
    static constexpr std::chrono::seconds QueueRefreshTime{60};

    /// Writes the airport's local time "HH:mm".
    void UpdateLocalTimeDisplay();

protected:
    void OnShown() override;
    void OnHidden() override;
    void OnDestroying() override { polling_.Dispose(); }
    /// Called on every display tick with the latest queues.
    virtual void UpdateWaitingTimeDisplay(const SecurityQueueList& queues) { (void)queues; }

    widgets::TextElement* _localTimeText = nullptr;
    widgets::TextElement* _waitingTimeText = nullptr;

private:
    void ShowWaitingTime(const SecurityQueueList& queues);

    rx::CompositeDisposable polling_;
    /// The latest answer of the current showing; none before its first.
    std::optional<SecurityQueueList> latest_;
    /// Whether any answer has been shown since the component was created.
    bool answered_ = false;
    /// Whether a fetch of this showing failed, which leaves the waiting time as it stands.
    bool queuesFailed_ = false;
};

}  // namespace varnholm
