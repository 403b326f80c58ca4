/*
 * Records screens and events in memory and also writes them to a logging category. Recording does
 * not depend on whether that category is enabled.
 */
#include "platform/device/DesktopAnalyticsSdk.h"

#include <QLoggingCategory>

namespace varnholm::device {
namespace {

// The threshold is warning, so the info lines below stay hidden until the category is enabled.
Q_LOGGING_CATEGORY(lcAnalytics, "varnholm.analytics", QtWarningMsg)

QString Describe(const AnalyticsSdk::Parameters& parameters) {
    QStringList parts;
    for (const auto& [key, value] : parameters) {
        // Texts are quoted and integers are not, as in hall="P3" days=7, so "7" and 7 remain
        // distinguishable.
        if (const auto* text = std::get_if<QString>(&value)) {
            parts << QStringLiteral("%1=\"%2\"").arg(key, *text);
        } else {
            parts << QStringLiteral("%1=%2").arg(key).arg(std::get<qint64>(value));
        }
    }
    return parts.join(QLatin1Char(' '));
}

}  // namespace

void DesktopAnalyticsSdk::CheckAndFixDependencies(ReadyCheck done) {
    // The answer arrives before this call returns; an empty callback is skipped.
    if (done) {
        done(readyStatus_, nullptr);
    }
}

void DesktopAnalyticsSdk::SetCurrentScreen(const QString& screenName, const QString& screenClass) {
    screens_.push_back(screenName);
    qCInfo(lcAnalytics).noquote() << "screen" << screenName << screenClass;
}

void DesktopAnalyticsSdk::LogEvent(const QString& name, const Parameters& parameters) {
    events_.push_back({name, parameters});
    qCInfo(lcAnalytics).noquote() << "event" << name << Describe(parameters);
}

void DesktopAnalyticsSdk::Clear() {
    screens_.clear();
    events_.clear();
}

}  // namespace varnholm::device
