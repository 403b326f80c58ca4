/*
 * Turns a start date and a day count into a wheel of midnights that the base class lays out and
 * selects from. Building the values and selecting one both cut the time to 00:00, because a day is
 * found by matching the whole QDateTime. New selections come back through OnValueChanged, which
 * refreshes the month label.
 */
#include "ui/pickers/DateScroller.h"

#include "ui/controls/ControlTexts.h"
#include "ui/pickers/NumberScrollerView.h"

#include "shell/localisation/CultureCode.h"

namespace varnholm {

void DateScroller::Init(const QDateTime& min, int days, const QString& format) {
    std::vector<QDateTime> values;
    QDateTime first = min;
    first.setTime(QTime(0, 0));
    for (int i = 0; i < days; ++i) {
        values.push_back(first.addDays(i));
    }
    // Copied before the values are moved away; with no days there is no front to read.
    const QDateTime start = values.empty() ? QDateTime() : values.front();
    ItemScrollerView<QDateTime>::Init(std::move(values), start, true, [format](const QDateTime& day) {
        return FormatWheelNumber(day.date().day(), format);
    });
}

void DateScroller::SetDate(const QDateTime& time) {
    QDateTime day = time;
    day.setTime(QTime(0, 0));
    SetValue(day);
}

void DateScroller::OnValueChanged() {
    const QLocale culture = SpecificCultureLocale(ControlTexts::Package().LoadedLanguageCode());
    monthLabel_->SetText(culture.toString(CurrentValue().date(), QStringLiteral("MMM")).toUpper());
}

}  // namespace varnholm
