/*
 * Keeps reported screens and events in memory and logs each at info level, while the dependency
 * check emits the stored status through the main-thread operator.
 */
#include "platform/device/desktop/DesktopAnalytics.h"

#include "platform/rx/ObserveOnMain.h"
#include "platform/rx/Return.h"

#include <QLoggingCategory>
#include <QStringList>

#include <variant>

namespace varnholm::device {
namespace {

// The threshold is warning, so the info lines below stay silent until a logging rule enables them.
Q_LOGGING_CATEGORY(analyticsLog, "varnholm.analytics", QtWarningMsg)

QString Describe(const AnalyticsParameter& parameter) {
    // Text is quoted and a number is not, so under key n the text 5 logs as n="5" and the integer
    // 5 as n=5.
    if (const auto* text = std::get_if<QString>(&parameter.value)) {
        return parameter.key + QStringLiteral("=\"") + *text + u'"';
    }
    // std::get throws for any other alternative, so a new value type needs its own branch above.
    return parameter.key + u'=' + QString::number(std::get<std::int64_t>(parameter.value));
}

}  // namespace

rx::Observable<AnalyticsDependencyStatus> DesktopAnalytics::CheckDependencies() {
    // The library's real check answers later on another thread; so does this one, on main.
    return rx::Return(status_) | rx::ObserveOnMain();
}

void DesktopAnalytics::SetCurrentScreen(const QString& screenName, const QString& screenClass) {
    qCInfo(analyticsLog).noquote() << "screen" << screenName;
    screens_.push_back({screenName, screenClass});
}

void DesktopAnalytics::LogEvent(const AnalyticsRecord& event) {
    QStringList parameters;
    for (const AnalyticsParameter& parameter : event.parameters) {
        parameters.append(Describe(parameter));
    }
    qCInfo(analyticsLog).noquote() << "event" << event.name << parameters.join(u' ');
    events_.push_back(event);
}

}  // namespace varnholm::device
