#pragma once

#include <QDate>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace varnholm {

/// How a day cell looks and whether it takes taps.
enum class PickerDayStatus { Normal = 0, Unselectable = 1, OutOfMultiRange = 2, OutOfRange = 3 };

/// One day of a drawn range with the bar it carries.
struct RangeBarDay {
    QDate date;
    bool isFirstOfRange = false;
    bool isLastOfRange = false;
    friend bool operator==(const RangeBarDay&, const RangeBarDay&) = default;
};

/// The picking rules of the calendar: which days can be chosen, the first and last picked day,
/// the grey-out beyond the longest range and the days that carry the range bar.
class CalendarSelection {
public:
    /// `today` opens the shown period of `maxDaysTotal` days.
    CalendarSelection(QDate today, int maxDaysTotal, bool multiSelection, int maximumMultiSelectableDays,
                      QDate firstChoosableDate);

    QDate Today() const { return today_; }
    QDate LastShownDate() const { return lastShown_; }
    bool MultiSelectionEnabled() const { return multiSelection_; }

    /// Whether the day has a cell that can take part in picking.
    bool IsChoosable(QDate day) const { return statuses_.contains(day); }

    /// The look of a day; days outside the shown period are `OutOfRange`.
    PickerDayStatus Status(QDate day) const;

    /// A tap on a day cell; cells that are not `Normal` take no taps.
    void SelectDay(QDate day);

    /// Drops the drawn selection and both picked days.
    void ClearSelection();

    /// The initial selection: nothing unless both days have cells.
    void SelectDateRange(QDate start, QDate end);

    /// Greys out the given days that are still `Normal`; returns the days without a cell.
    std::vector<QDate> DisableUnselectableDays(const std::vector<QDate>& days);

    std::optional<QDate> FirstSelectedDay() const { return first_; }
    std::optional<QDate> LastSelectedDay() const { return last_; }

    /// The days that carry a part of the range bar, in drawing order; empty without a range.
    const std::vector<RangeBarDay>& RangeBars() const { return bars_; }

    /// Raised on every change of the first or of the last picked day, a change to none included.
    std::function<void()> FirstDayChosen;
    std::function<void()> LastDayChosen;

    /// The culture decides where week rows start, and so where the bar restarts.
    void SetWeekStart(Qt::DayOfWeek firstDayOfWeek) { firstDayOfWeek_ = firstDayOfWeek; }

private:
    void ResetDrawnSelection();
    void BecomeFirstDay(std::optional<QDate> day);
    void BecomeLastDay(std::optional<QDate> day);
    void ApplyRangeLimit();
    void ClearMultiRangeMarks();
    void DrawRange();
    bool StartsWeekRow(QDate day) const;
    static void Raise(const std::function<void()>& event);

    QDate today_;
    QDate lastShown_;
    bool multiSelection_;
    int maximumMultiSelectableDays_;
    QDate firstChoosableDate_;
    Qt::DayOfWeek firstDayOfWeek_ = Qt::Monday;
    std::map<QDate, PickerDayStatus> statuses_;
    std::set<QDate> multiRangeMarks_;
    std::optional<QDate> first_;
    std::optional<QDate> last_;
    std::vector<RangeBarDay> bars_;
};

}  // namespace varnholm
