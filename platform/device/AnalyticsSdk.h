#pragma once

#include <QString>

#include <exception>
#include <functional>
#include <utility>
#include <variant>
#include <vector>

namespace varnholm::device {

/// What analytics needs of the platform's analytics SDK.
class AnalyticsSdk {
public:
    using ParameterValue = std::variant<QString, qint64>;
    using Parameters = std::vector<std::pair<QString, ParameterValue>>;
    /// The outcome of the readiness check: "available" when the SDK can be used, else the unresolved
    /// status, or the exception that stopped the check.
    using ReadyCheck = std::function<void(const QString& status, std::exception_ptr failure)>;

    virtual ~AnalyticsSdk() = default;

    /// Checks (and fixes) what the SDK depends on; `done` may run on a worker thread.
    virtual void CheckAndFixDependencies(ReadyCheck done) = 0;
    virtual void SetCurrentScreen(const QString& screenName, const QString& screenClass) = 0;
    virtual void LogEvent(const QString& name, const Parameters& parameters) = 0;
};

}  // namespace varnholm::device
