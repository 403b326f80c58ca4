/*
 * Connects the arrival and departure fields to their labels and buttons. Both go through
 * BindField, which pushes headers and dates from the view model to the screen and passes clicks
 * back to its tap actions. The subscriptions end with the bindings container.
 */
#include "parking/times/ParkingTimesControl.h"

#include "services/time/TimeManager.h"

namespace varnholm {

void ParkingTimesControl::SetBindingsOverride(rx::CompositeDisposable& bindings) {
    BindField(bindings, ViewModel()->ArrivalDate, arrivalDateHeader_, arrivalTimeHeader_, arrivalDate_, arrivalTime_,
              arrivalDateButton_, arrivalTimeButton_);
    BindField(bindings, ViewModel()->DepartureDate, departureDateHeader_, departureTimeHeader_, departureDate_,
              departureTime_, departureDateButton_, departureTimeButton_);
}

void ParkingTimesControl::BindField(rx::CompositeDisposable& bindings,
                                    const std::shared_ptr<DateTimeControlViewModel>& field,
                                    LocalizedTextLabel* dateHeader, LocalizedTextLabel* timeHeader,
                                    widgets::TextElement* date, widgets::TextElement* time, widgets::Button* dateButton,
                                    widgets::Button* timeButton) {
    field->DateHeaderKey.Subscribe(bindings, [dateHeader](const QString& key) { dateHeader->SetLocalizedKey(key); });
    field->TimeHeaderKey.Subscribe(bindings, [timeHeader](const QString& key) { timeHeader->SetLocalizedKey(key); });
    // One UTC value feeds both texts, so date and time change together, even when a new time moves
    // the local date past midnight.
    field->Date.Subscribe(bindings, [date, time](const QDateTime& utc) {
        // Shown in airport time whatever the device's zone.
        const QDateTime local = TimeManager::UTCToVarnholmTime(utc);
        date->SetText(local.toString(QStringLiteral("dd.MM.yyyy")));
        time->SetText(local.toString(QStringLiteral("HH:mm")));
    });
    // The click handlers hold the field weakly, so a binding does not keep it alive, and a click
    // after its end is ignored.
    const std::weak_ptr<DateTimeControlViewModel> weak = field;
    dateButton->Clicked().Subscribe(bindings, [weak](const rx::Unit&) {
        if (const auto alive = weak.lock(); alive && alive->OnDateTapped.Value()) {
            // Calls a copy, so the function stays intact even if the action replaces the
            // property's value. The check before it matters because calling an empty std::function
            // throws.
            const auto tapped = alive->OnDateTapped.Value();
            tapped();
        }
    });
    timeButton->Clicked().Subscribe(bindings, [weak](const rx::Unit&) {
        if (const auto alive = weak.lock(); alive && alive->OnTimeTapped.Value()) {
            const auto tapped = alive->OnTimeTapped.Value();
            tapped();
        }
    });
}

}  // namespace varnholm
