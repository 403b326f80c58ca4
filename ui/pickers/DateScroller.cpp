#include "ui/pickers/DateScroller.h"

#include "ui/controls/ControlTexts.h"
#include "ui/pickers/NumberScrollerView.h"

#include "shell/localisation/CultureCode.h"

namespace varnholm {

void DateScroller::Init(const QDateTime& min, int days, const QString& format) {
    std::vector<QDateTime> values;
    const QDateTime first(min.date(), QTime(0, 0), min.timeSpec());
    for (int i = 0; i < days; ++i) {
        values.push_back(first.addDays(i));
    }
    const QDateTime start = values.empty() ? QDateTime() : values.front();
    ItemScrollerView<QDateTime>::Init(std::move(values), start, true, [format](const QDateTime& day) {
        return FormatWheelNumber(day.date().day(), format);
    });
}

void DateScroller::SetDate(const QDateTime& time) {
    SetValue(QDateTime(time.date(), QTime(0, 0), time.timeSpec()));
}

void DateScroller::OnValueChanged() {
    const QLocale culture = SpecificCultureLocale(ControlTexts::Package().LoadedLanguageCode());
    monthLabel_->SetText(culture.toString(CurrentValue().date(), QStringLiteral("MMM")).toUpper());
}

}  // namespace varnholm
