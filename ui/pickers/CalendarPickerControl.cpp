/*
 * Draws the state of a CalendarSelection on month views and day cells, and copies its picks into
 * the view model. Build makes a fresh selection, lets the months register their cells through
 * RegisterDay, then connects the selection's callbacks and starts a timer for the initial dates. A
 * tap, a date range or a clear changes the selection first, whose callbacks run WriteBack, and
 * ShowSelection then redraws the cells from the result.
 */
#include "ui/pickers/CalendarPickerControl.h"

#include "ui/controls/ControlTexts.h"
#include "ui/pickers/DateTimeUtils.h"

#include "shell/localisation/CultureCode.h"
#include "shell/util/Debug.h"

#include "platform/rx/Timer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Templates.h"
#include "platform/time/Clock.h"
#include "platform/tween/Sequence.h"
#include "shell/util/AsyncUtils.h"

#include <chrono>

namespace varnholm {

void CalendarPickerControl::SetBindingsOverride(rx::CompositeDisposable& bindings) {
    (void)bindings;
    Build();
}

void CalendarPickerControl::ClearBindingsOverride() {
    initialSelection_.Dispose();
    // Clear stops the running animations but keeps the container usable for the next view model,
    // while OnDestroying disposes it for good.
    rangeAnimations_.Clear();
    if (selection_) {
        selection_->FirstDayChosen = nullptr;
        selection_->LastDayChosen = nullptr;
    }
}

void CalendarPickerControl::OnDestroying() {
    initialSelection_.Dispose();
    rangeAnimations_.Dispose();
    CustomControl<CalendarPickerViewModel>::OnDestroying();
}

void CalendarPickerControl::Build() {
    const CalendarPickerViewModel& vm = *ViewModel();
    Clock& clock = GetScene()->GetClock();
    // The calendar starts from the local date: at 22:30 UTC, a device three hours ahead already
    // begins with the next day.
    today_ = clock.UtcNow().toLocalTime().date();
    culture_ = SpecificCultureLocale(ControlTexts::Package().LoadedLanguageCode());
    selection_ = std::make_unique<CalendarSelection>(today_, vm.MaxDaysTotal, vm.MultiSelectionEnabled,
                                                     vm.MaximumMultiSelectableDays, vm.FirstChoosableDate.date());
    selection_->SetWeekStart(culture_.firstDayOfWeek());
    days_.clear();
    drawn_.clear();
    // The cell containers are empty by now, so this resets no cell of the previous calendar, and
    // no callback is set yet that could write to the view model.
    ClearSelection();

    const int monthCount = DateTimeUtils::CalculateMonthsCount(vm.MaxDaysTotal, today_);
    const QDate lastShown = selection_->LastShownDate();
    scene::Templates& templates = GetScene()->GetTemplates();
    for (int i = 0; i < monthCount; ++i) {
        // Month views are kept for the next view model and only built anew when more are needed.
        if (std::size_t(i) >= months_.size() || !months_[std::size_t(i)]) {
            scene::SceneObject* object = templates.Instantiate(monthTemplate_, monthContainer_);
            months_.resize(std::max(months_.size(), std::size_t(i) + 1));
            months_[std::size_t(i)] = object->GetComponent<PickerMonth>();
        }
        PickerMonth* month = months_[std::size_t(i)].get();
        // addMonths shortens the day to fit the month, so 31 January plus one month is the end of
        // February and no month is skipped.
        const QDate monthStart = today_.addMonths(i);
        const bool holdsLast = lastShown.year() == monthStart.year() && lastShown.month() == monthStart.month();
        // A view kept from an earlier build may have been switched off as a spare by the loop
        // below.
        month->Object()->SetActive(true);
        // Needs selection_ in place, because the month registers its days with this control and
        // RegisterDay asks the selection about each one.
        month->Init(monthStart.month(), monthStart.year(), *this,
                    holdsLast ? std::optional<QDate>(lastShown) : std::nullopt);
    }
    for (std::size_t i = std::size_t(monthCount); i < months_.size(); ++i) {
        if (PickerMonth* spare = months_[i].get()) {
            spare->ResetObject();
            spare->Object()->SetActive(false);
        }
    }

    // Connected only after the clear above, which would otherwise run WriteBack and set the view
    // model's valid flag to false.
    selection_->FirstDayChosen = [this] { WriteBack(true); };
    selection_->LastDayChosen = [this] { WriteBack(false); };
    initialSelection_ =
        rx::Timer(clock, std::chrono::milliseconds(InitialSelectionDelay)).Subscribe([this](const std::int64_t&) {
            // The dates are read when the timer fires, so a change made during the delay still
            // counts.
            if (ViewModel()) {
                SelectDateRange(ViewModel()->StartDate.Value(), ViewModel()->EndDate.Value());
            }
        });
}

// Only days of the shown period get a map entry and a tap handler: with today the 10th, the 9th is
// marked out of range. A day greyed out later keeps its handler, and the selection itself ignores
// the tap.
void CalendarPickerControl::RegisterDay(PickerDay& day) {
    if (selection_ && selection_->IsChoosable(day.Date())) {
        days_[day.Date()] = &day;
        day.SetStatus(PickerDayStatus::Normal);
        day.Tapped = [this](PickerDay& tapped) { SelectDay(tapped); };
    } else {
        day.SetStatus(PickerDayStatus::OutOfRange);
    }
}

PickerDay* CalendarPickerControl::DayCell(QDate date) const {
    const auto found = days_.find(date);
    return found == days_.end() ? nullptr : found->second.get();
}

// Leaves out the spare views that Build switched off when a shorter calendar followed a longer
// one.
std::vector<PickerMonth*> CalendarPickerControl::Months() const {
    std::vector<PickerMonth*> months;
    for (const auto& month : months_) {
        if (month && month->Object()->IsSelfActive()) {
            months.push_back(month.get());
        }
    }
    return months;
}

std::optional<QDate> CalendarPickerControl::FirstSelectedDay() const {
    return selection_ ? selection_->FirstSelectedDay() : std::nullopt;
}

std::optional<QDate> CalendarPickerControl::LastSelectedDay() const {
    return selection_ ? selection_->LastSelectedDay() : std::nullopt;
}

void CalendarPickerControl::SelectDay(PickerDay& day) {
    if (!selection_) {
        return;
    }
    // Read before the selection changes, so that ShowSelection can tell a completed range from a
    // new start. Tapping 5 and then 9 keeps 5 as first day and its circle stays; tapping 5 and
    // then 3 makes 3 the first day, and its circle grows.
    const std::optional<QDate> previousFirst = selection_->FirstSelectedDay();
    selection_->SelectDay(day.Date());
    ShowSelection(previousFirst);
}

void CalendarPickerControl::ClearSelection() {
    if (!selection_) {
        return;
    }
    selection_->ClearSelection();
    ShowSelection(std::nullopt);
}

void CalendarPickerControl::SelectDateRange(const QDateTime& startDate, const QDateTime& endDate) {
    if (!selection_) {
        return;
    }
    selection_->SelectDateRange(startDate.date(), endDate.date());
    // With no previous first day given, the first circle grows even when the range is already
    // complete.
    ShowSelection(std::nullopt);
}

void CalendarPickerControl::DisableUnselectableDays(const std::vector<QDate>& dates) {
    if (!selection_) {
        return;
    }
    for (std::size_t i = 0; i < selection_->DisableUnselectableDays(dates).size(); ++i) {
        Debug::LogError(QStringLiteral("Couldn't find picker day in dictionary of dates"));
    }
    SyncStatuses();
}

void CalendarPickerControl::SyncStatuses() {
    for (const auto& [date, day] : days_) {
        if (day) {
            day->SetStatus(selection_->Status(date));
        }
    }
}

void CalendarPickerControl::ShowSelection(std::optional<QDate> previousFirst) {
    // Running bars stop first, or they would go on drawing on cells that are reset next.
    rangeAnimations_.Clear();
    // The first day of a range is listed twice, for its circle and for its bar, so one cell can be
    // reset twice.
    for (const QDate& date : drawn_) {
        if (PickerDay* day = DayCell(date)) {
            day->ResetSelection();
        }
    }
    drawn_.clear();
    SyncStatuses();

    const std::optional<QDate> first = selection_->FirstSelectedDay();
    const std::optional<QDate> last = selection_->LastSelectedDay();
    if (first) {
        if (PickerDay* day = DayCell(*first)) {
            // The first day of a range just completed keeps its circle without growing it again.
            day->SelectDay(previousFirst == first && last.has_value());
            drawn_.push_back(*first);
        }
    }
    if (last) {
        if (PickerDay* day = DayCell(*last)) {
            day->SelectDay(false);
            drawn_.push_back(*last);
        }
    }
    // The bar grows day by day: each part starts when the one before it has reached its end.
    auto bars = tween::MakeSequence();
    tween::Seconds start(0);
    std::vector<scene::ScenePtr<PickerDay>> barDays;
    for (const RangeBarDay& bar : selection_->RangeBars()) {
        PickerDay* day = DayCell(bar.date);
        // A day without a cell adds no time, so the next part follows without a gap.
        if (!day) {
            continue;
        }
        auto grow = day->MakeBarAnimation(bar.isFirstOfRange, bar.isLastOfRange);
        bars->Insert(start, grow);
        // The start time is the sum of the durations so far: parts of 0.1 s each would begin at 0,
        // 0.1 and 0.2 s.
        start += grow->Duration(false);
        drawn_.push_back(bar.date);
        barDays.emplace_back(day);
    }
    // However the frames fell, the finished range shows every part of its bar.
    bars->OnComplete([barDays] {
        // This can run after the method has returned, so it holds its own list and checks each
        // cell again.
        for (const auto& day : barDays) {
            if (day) {
                day->FinishBar();
            }
        }
    });
    if (!selection_->RangeBars().empty()) {
        (void)AsyncUtils::Play(bars, rangeAnimations_);
    }
}

void CalendarPickerControl::WriteBack(bool first) {
    if (!ViewModel()) {
        return;
    }
    CalendarPickerViewModel& vm = *ViewModel();
    const std::optional<QDate> day = first ? selection_->FirstSelectedDay() : selection_->LastSelectedDay();
    if (day) {
        rx::ReactiveProperty<QDateTime>& target = first ? vm.StartDate : vm.EndDate;
        // The picked day at the time of day the date had.
        QDateTime picked = target.Value().isValid() ? target.Value() : QDateTime(*day, QTime(0, 0));
        // Only the date part changes: 3 May 14:30 becomes 9 May 14:30 when the 9th is picked. A
        // target without a valid date starts at midnight.
        picked.setDate(*day);
        target.SetValue(picked);
    }
    // Updated even when no day was written: when a new first day empties the last one, EndDate
    // keeps its old value and this flag turns false.
    vm.IsCurrentCalendarDateValid.SetValue(selection_->FirstSelectedDay().has_value() &&
                                           selection_->LastSelectedDay().has_value());
}

}  // namespace varnholm
