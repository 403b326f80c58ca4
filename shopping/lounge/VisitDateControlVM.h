#pragma once

#include "shopping/lounge/VisitWindow.h"

#include "platform/rx/ReactiveProperty.h"
#include "shell/binding/ICustomControlViewModel.h"
#include "ui/pickers/TimePickerControlViewModel.h"

#include <QDateTime>
#include <QTime>

#include <functional>
#include <memory>
#include <optional>

namespace varnholm {
class OkCancelPopupControlViewModel;
}

namespace varnholm::shopping {

/// The time wheel of the visit chooser's popup, in quarter-hour steps: the kit's own time picker,
/// so that the sheet shows its wheels.
using VisitTimeWheelVM = TimePickerControlViewModel;

/// The day and the time of a lounge visit, each chosen in a sheet popup within a bookable window.
/// A chosen value is never cleared; a choice equal to the current one emits nothing.
class VisitDateControlVM : public ICustomControlViewModel {
public:
    /// A window from the current airport-local server time to 30 days later.
    VisitDateControlVM();
    /// Fails with `std::invalid_argument` when the first moment lies after the last.
    VisitDateControlVM(QDateTime firstBookableDate, QDateTime lastBookableDate);

    /// The chosen calendar day at 00:00; empty until chosen.
    rx::ReactiveProperty<std::optional<QDate>> VisitDate;
    /// The chosen time of day in airport local time; empty until chosen.
    rx::ReactiveProperty<std::optional<QTime>> VisitTime;

    void DateClicked();
    void TimeClicked();
    std::function<void()> OnDateClick() {
        return [this] { DateClicked(); };
    }
    std::function<void()> OnTimeClick() {
        return [this] { TimeClicked(); };
    }

    const VisitWindow& Window() const { return window_; }
    bool IsDatePopupOpen() const { return datePopupOpen_; }
    bool IsTimePopupOpen() const { return timePopupOpen_; }

private:
    VisitWindow window_;
    bool datePopupOpen_ = false;
    bool timePopupOpen_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace varnholm::shopping
