#pragma once

#include "ui/pickers/CalendarPickerViewModel.h"
#include "ui/pickers/CalendarSelection.h"
#include "ui/pickers/PickerDay.h"
#include "ui/pickers/PickerMonth.h"

#include "shell/binding/CustomControl.h"

#include "platform/scene/ScenePtr.h"

#include <QLocale>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace varnholm {

/// A scrolling calendar of consecutive months from today's month: a tap picks a day, or with
/// range picking a first and a last day joined by an animated bar. The picked days are written
/// back into the view model, keeping the time of day it had.
class CalendarPickerControl : public CustomControl<CalendarPickerViewModel> {
    Q_OBJECT
    Q_PROPERTY(varnholm::scene::SceneObject* monthContainer MEMBER monthContainer_ REQUIRED)
    Q_PROPERTY(QString monthTemplate MEMBER monthTemplate_)

public:
    /// Milliseconds between building the calendar and showing the view model's dates.
    static constexpr int InitialSelectionDelay = 333;

    /// Week layout and names: the loaded language's culture.
    const QLocale& CultureInfo() const { return culture_; }
    QDate Today() const { return today_; }

    /// A tap on a day cell.
    void SelectDay(PickerDay& day);
    void ClearSelection();
    void SelectDateRange(const QDateTime& startDate, const QDateTime& endDate);
    /// Greys out the given days; a day the calendar does not show is reported and skipped.
    void DisableUnselectableDays(const std::vector<QDate>& dates);

    std::optional<QDate> FirstSelectedDay() const;
    std::optional<QDate> LastSelectedDay() const;

    /// The cell of a shown, choosable day, or null.
    PickerDay* DayCell(QDate date) const;
    /// The month views, in order.
    std::vector<PickerMonth*> Months() const;

    /// Called by a month for each of its days as it builds them.
    void RegisterDay(PickerDay& day);

protected:
    void SetBindingsOverride(rx::CompositeDisposable& bindings) override;
    void ClearBindingsOverride() override;
    void OnDestroying() override;

private:
    void Build();
    void ShowSelection(std::optional<QDate> previousFirst);
    void WriteBack(bool first);
    void SyncStatuses();

    scene::SceneObject* monthContainer_ = nullptr;
    QString monthTemplate_ = QStringLiteral("controls/PickerMonth");
    QLocale culture_;
    QDate today_;
    std::unique_ptr<CalendarSelection> selection_;
    std::vector<scene::ScenePtr<PickerMonth>> months_;
    std::map<QDate, scene::ScenePtr<PickerDay>> days_;
    std::vector<QDate> drawn_;
    rx::CompositeDisposable rangeAnimations_;
    rx::Disposable initialSelection_;
};

}  // namespace varnholm
