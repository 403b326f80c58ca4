/*
 * Builds one month as a grid: the heading and weekday names first, then whole rows of blank cells,
 * and last the dates, written into those cells and registered with the calendar. Weekday order,
 * row count and first-day offset all come from the same culture and have to agree. Init empties
 * the month before it builds, so an instance can be filled again.
 */
#include "ui/pickers/PickerMonth.h"

#include "ui/pickers/CalendarPickerControl.h"
#include "ui/pickers/DateTimeUtils.h"

#include "platform/scene/Scene.h"
#include "platform/scene/Templates.h"
#include "platform/scene/TransformExtensions.h"

namespace varnholm {

void PickerMonth::Init(int month, int year, CalendarPickerControl& calendar, std::optional<QDate>) {
    ResetObject();
    const QLocale& culture = calendar.CultureInfo();
    const std::vector<Qt::DayOfWeek> week = DateTimeUtils::GetWeek(culture);
    for (int i = 0; i < weekdayHeaders_->ChildCount() && i < DateTimeUtils::DaysInWeek; ++i) {
        if (auto* header = weekdayHeaders_->Child(i)->GetComponent<widgets::TextElement>()) {
            header->SetText(culture.dayName(week[std::size_t(i)], QLocale::ShortFormat).left(2));
        }
    }
    const QDate first(year, month, 1);
    // The month as a heading ("Kesäkuu 2026"), not as part of a date ("kesäkuuta"), which is what
    // "MMMM yyyy" gives in Finnish.
    QString name = QStringLiteral("%1 %2").arg(culture.standaloneMonthName(month, QLocale::LongFormat)).arg(year);
    // Some languages write month names in lower case, but the heading starts with a capital.
    if (!name.isEmpty()) {
        name[0] = name[0].toUpper();
    }
    monthLabel_->SetText(name);

    scene::Templates& templates = GetScene()->GetTemplates();
    const int weeks = DateTimeUtils::CalculateWeeksCount(month, year, culture);
    for (int w = 0; w < weeks; ++w) {
        scene::SceneObject* row = templates.Instantiate(weekTemplate_, weekRoot_);
        row->SetName(QStringLiteral("Week"));
        for (int d = 0; d < DateTimeUtils::DaysInWeek; ++d) {
            scene::SceneObject* cell = templates.Instantiate(dayTemplate_, row);
            cell->SetName(QStringLiteral("Day"));
            PickerDay* day = cell->GetComponent<PickerDay>();
            day->Clear();
            days_.emplace_back(day);
        }
    }
    const int offset = DateTimeUtils::DayOfWeekIndex(first, culture);
    for (int d = 1; d <= first.daysInMonth(); ++d) {
        const QDate date(year, month, d);
        // Cells before the first and after the last day stay blank and unregistered. With offset
        // 2, day 1 goes into cell 2 and day 31 into cell 32, which takes five rows (35 cells);
        // weeks times seven must be at least offset plus the month's length.
        PickerDay* day = days_[std::size_t(offset + d - 1)].get();
        day->SetDate(date, calendar.Today());
        calendar.RegisterDay(*day);
    }
}

void PickerMonth::ResetObject() {
    days_.clear();
    scene::TransformExtensions::DestroyChildren(*weekRoot_);
}

// The pointers do not own the cells, which the next Init or ResetObject removes, so fetch them
// again after either.
std::vector<PickerDay*> PickerMonth::Days() const {
    std::vector<PickerDay*> days;
    for (const auto& day : days_) {
        days.push_back(day.get());
    }
    return days;
}

}  // namespace varnholm
