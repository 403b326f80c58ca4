/*
 * Holds the bookable window of a visit and runs the two popups that choose its day and time. A
 * click opens a popup around a picker set up from the window, and closing it with Ok copies the
 * picker's value into the matching property. A flag per popup keeps a second click from opening it
 * twice.
 */
#include "shopping/lounge/VisitDateControlVM.h"

#include "platform/text/Format.h"
#include "services/time/TimeManager.h"
#include "shell/chrome/ColorName.h"
#include "shell/popups/OverlayManager.h"
#include "ui/pickers/CalendarPickerViewModel.h"
#include "ui/popups/OkCancelPopupControlViewModel.h"

#include <stdexcept>

namespace varnholm::shopping {

namespace {

// Prefers the server's clock to the device's; the fallback converts the device's UTC time, so both
// branches give local time.
QDateTime ServerNowLocal() {
    const auto time = TimeManager::Instance();
    return time ? time->ServerTime() : TimeManager::UTCToVarnholmTime(QDateTime::currentDateTimeUtc());
}

}  // namespace

VisitDateControlVM::VisitDateControlVM() {
    // The window is kept in UTC, hence the conversion back. Both ends normally share a local clock
    // time, which VisitWindow reads as closing after midnight, so the wheel then runs from the
    // current hour to 23.
    const QDateTime now = TimeManager::VarnholmTimeToUTC(ServerNowLocal());
    window_ = {now, now.addDays(30)};
}

VisitDateControlVM::VisitDateControlVM(QDateTime firstBookableDate, QDateTime lastBookableDate) {
    // Equal ends pass this check, but VisitWindow::IsValid wants the first before the last, so
    // CalendarDays then gives 0.
    if (firstBookableDate > lastBookableDate) {
        throw std::invalid_argument(
            text::Format(QStringLiteral("The first bookable date was greater than the last bookable date."
                                        "First: {0}, last: {1} (Parameter 'firstBookableDate')"),
                         firstBookableDate.toString(Qt::ISODate), lastBookableDate.toString(Qt::ISODate))
                .toStdString());
    }
    window_ = {std::move(firstBookableDate), std::move(lastBookableDate)};
}

void VisitDateControlVM::DateClicked() {
    const auto overlay = OverlayManager::Instance();
    if (datePopupOpen_ || !overlay) {
        return;
    }
    datePopupOpen_ = true;
    CalendarPickerStyle style;
    // Reopens on the day chosen before, or on the first bookable moment when there is none.
    const QDateTime start = VisitDate.Value() ? QDateTime(*VisitDate.Value(), QTime(0, 0), Qt::UTC) : window_.first;
    style.StartDate = start;
    style.EndDate = start;
    style.FirstChoosableDate = window_.first;
    style.MaximumMultiSelectableDays = 1;
    style.SetMultiSelectionEnabled(false);
    style.MaxDaysTotal = window_.CalendarDays();
    auto calendar = std::make_shared<CalendarPickerViewModel>(style);
    auto popup = std::make_shared<OkCancelPopupControlViewModel>(QStringLiteral("CalendarPicker.PickDate"), calendar,
                                                                 ColorName::BrightBlue, ColorName::MainText,
                                                                 ColorName::MainText, 345.0f);
    // The popup may outlive this model, so the weak alive_ is tested before a member is touched.
    // The captured calendar is still there to be read at closing.
    overlay->Show<PopupResult>(popup)->AsClosing(
        [this, alive = std::weak_ptr(alive_), calendar](const PopupResult& result) {
            if (!alive.lock()) {
                return;
            }
            datePopupOpen_ = false;
            // Closing in another way than Ok keeps the earlier choice, while the open flag is
            // cleared in both cases.
            if (result == PopupResult::Ok) {
                VisitDate.SetValue(calendar->StartDate.Value().date());
            }
        });
}

void VisitDateControlVM::TimeClicked() {
    const auto overlay = OverlayManager::Instance();
    if (timePopupOpen_ || !overlay) {
        return;
    }
    timePopupOpen_ = true;
    // With no choice yet and a last hour of 20, the wheel starts at 14:00 when it is 14:40 and at
    // 20:00 when it is 21:10.
    const QTime initial = VisitTime.Value() ? *VisitTime.Value() : window_.DefaultTime(ServerNowLocal());
    auto wheel = std::make_shared<VisitTimeWheelVM>(initial, window_.MinHour(), window_.MaxHour(), 15);
    auto popup = std::make_shared<OkCancelPopupControlViewModel>(QStringLiteral("Lounge.ChooseTime"), wheel,
                                                                 ColorName::BrightBlue, ColorName::MainText,
                                                                 ColorName::MainText, 260.0f);
    overlay->Show<PopupResult>(popup)->AsClosing(
        [this, alive = std::weak_ptr(alive_), wheel](const PopupResult& result) {
            if (!alive.lock()) {
                return;
            }
            timePopupOpen_ = false;
            if (result == PopupResult::Ok) {
                VisitTime.SetValue(wheel->SelectedTime.Value());
            }
        });
}

}  // namespace varnholm::shopping
