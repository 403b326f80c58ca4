#pragma once

#include "platform/device/AnalyticsSdk.h"

#include <vector>

namespace varnholm::device {

/// The desktop's analytics SDK: it is ready at once and keeps every screen and event it is given,
/// so that a test or a developer can read them; each is also written to the "varnholm.analytics"
/// logging category (enable it with QT_LOGGING_RULES="varnholm.analytics=true").
class DesktopAnalyticsSdk final : public AnalyticsSdk {
public:
    struct Event {
        QString name;
        Parameters parameters;
        bool operator==(const Event&) const = default;
    };

    void CheckAndFixDependencies(ReadyCheck done) override;
    void SetCurrentScreen(const QString& screenName, const QString& screenClass) override;
    void LogEvent(const QString& name, const Parameters& parameters) override;

    const std::vector<QString>& Screens() const { return screens_; }
    const std::vector<Event>& Events() const { return events_; }
    void Clear();

    /// Turns the readiness answer into another status, for tests of an SDK that is not available.
    void SetReadyStatus(QString status) { readyStatus_ = std::move(status); }

private:
    QString readyStatus_ = QStringLiteral("available");
    std::vector<QString> screens_;
    std::vector<Event> events_;
};

}  // namespace varnholm::device
