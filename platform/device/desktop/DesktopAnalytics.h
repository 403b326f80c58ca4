#pragma once

#include "platform/device/AnalyticsSdk.h"

#include <QString>

#include <utility>
#include <vector>

namespace varnholm::device {

/// Keeps what would go to the analytics library in memory, for tests. A developer sees it too with
/// QT_LOGGING_RULES="varnholm.analytics.info=true".
class DesktopAnalytics final : public AnalyticsSdk {
public:
    struct ScreenRecord {
        QString name;
        QString screenClass;
        bool operator==(const ScreenRecord&) const = default;
    };

    /// Answers with the status set by SetDependencyStatus, on the main thread after Subscribe.
    rx::Observable<AnalyticsDependencyStatus> CheckDependencies() override;
    void SetCurrentScreen(const QString& screenName, const QString& screenClass) override;
    void LogEvent(const AnalyticsRecord& event) override;

    void SetDependencyStatus(AnalyticsDependencyStatus status) { status_ = status; }
    const std::vector<ScreenRecord>& Screens() const { return screens_; }
    const std::vector<AnalyticsRecord>& Events() const { return events_; }
    void Clear() {
        screens_.clear();
        events_.clear();
    }

private:
    AnalyticsDependencyStatus status_ = AnalyticsDependencyStatus::Available;
    std::vector<ScreenRecord> screens_;
    std::vector<AnalyticsRecord> events_;
};

}  // namespace varnholm::device
