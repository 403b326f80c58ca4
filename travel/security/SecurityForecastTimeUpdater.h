#pragma once

#include "platform/rx/Disposable.h"
#include "platform/widgets/Button.h"
#include "travel/security/ForecastGraphPage.h"
#include "travel/security/TimeViewBase.h"

namespace varnholm {

/// A terminal tab's waiting time over its forecast graph, with a link to the terms of use.
class SecurityForecastTimeUpdater : public TimeViewBase {
    Q_OBJECT
    Q_PROPERTY(varnholm::scene::SceneObject* rect MEMBER Rect REQUIRED)
    Q_PROPERTY(varnholm::ForecastGraphPage* graph MEMBER _graph REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* termsOfUseButton MEMBER _termsOfUseButton REQUIRED)

public:
    /// "Security Point 1" for terminal "1", "Security Point 2 Down" for "2", else empty.
    static QString GetSecurityCheckpoint(const QString& terminal);

    /// Follows a terminal: its graph is fetched and its checkpoint's waiting time shown.
    void Init(const QString& terminal);
    /// Opens the operator's terms of use in the browser.
    void OpenTermsOfUse();

    const QString& Checkpoint() const { return _instanceSecurityCheckpoint; }

    scene::SceneObject* Rect = nullptr;

protected:
    void UpdateWaitingTimeDisplay(const SecurityQueueList& queues) override;
    void OnDestroying() override;

private:
    ForecastGraphPage* _graph = nullptr;
    widgets::Button* _termsOfUseButton = nullptr;
    QString _instanceSecurityCheckpoint;
    rx::SerialDisposable termsClicks_;
};

}  // namespace varnholm
