#pragma once

#include <QString>

#include <optional>

namespace varnholm {

/// One user event as the analytics sinks receive it; category and action are always set.
struct AnalyticsEvent {
    QString Category;
    QString Action;
    std::optional<QString> Label;
    std::optional<int> Value;

    AnalyticsEvent(QString category, QString action) : Category(std::move(category)), Action(std::move(action)) {}
    AnalyticsEvent(QString category, QString action, QString label)
        : Category(std::move(category)), Action(std::move(action)), Label(std::move(label)) {}
    AnalyticsEvent(QString category, QString action, QString label, int value)
        : Category(std::move(category)), Action(std::move(action)), Label(std::move(label)), Value(value) {}

    bool operator==(const AnalyticsEvent&) const = default;
};

}  // namespace varnholm
