/*
 * Pads the texts with two empty optionals at each end, so three texts make seven rows with the
 * first at index 2, and passes them to the base wheel.
 */
#include "ui/pickers/StringScrollerView.h"

namespace varnholm {

void StringScrollerView::Init(const QStringList& values, const QString& defaultValue) {
    std::vector<std::optional<QString>> rows(2);
    for (const QString& value : values) {
        rows.emplace_back(value);
    }
    rows.resize(rows.size() + 2);
    ItemScrollerView<std::optional<QString>>::Init(
        std::move(rows), defaultValue, false,
        [](const std::optional<QString>& text) { return text.value_or(QString()); });
}

}  // namespace varnholm
