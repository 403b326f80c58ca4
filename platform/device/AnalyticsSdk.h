#pragma once

#include "platform/rx/Observable.h"

#include <QString>

#include <cstdint>
#include <variant>
#include <vector>

namespace varnholm::device {

/// How the analytics library's dependency check ended.
enum class AnalyticsDependencyStatus { Available, UnavailableDisabled, UnavailableMissing, UnavailableOther };

/// The status's name for log lines.
QString ToString(AnalyticsDependencyStatus status);

/// One parameter of an event: a text or an integer.
struct AnalyticsParameter {
    QString key;
    std::variant<QString, std::int64_t> value;
    bool operator==(const AnalyticsParameter&) const = default;
};

/// A logged event, as the library receives it.
struct AnalyticsRecord {
    QString name;
    std::vector<AnalyticsParameter> parameters;
    bool operator==(const AnalyticsRecord&) const = default;
};

/// The analytics library of the device. Main thread only, except where stated.
class AnalyticsSdk {
public:
    virtual ~AnalyticsSdk() = default;

    /// Checks (and repairs) the library's dependencies; answers once, never inside Subscribe.
    virtual rx::Observable<AnalyticsDependencyStatus> CheckDependencies() = 0;
    /// The screen that the user sees now.
    virtual void SetCurrentScreen(const QString& screenName, const QString& screenClass) = 0;
    virtual void LogEvent(const AnalyticsRecord& event) = 0;
};

}  // namespace varnholm::device
