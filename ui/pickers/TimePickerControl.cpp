/*
 * Connects two number wheels to the view model's selected time. Binding fits the time to the range
 * and builds both wheels from it; a later range change rebuilds only the hour wheel. Values flow
 * back from the wheels only while the control is shown.
 */
#include "ui/pickers/TimePickerControl.h"

#include "platform/rx/CombineLatest.h"

namespace varnholm {
namespace {

const QString kTwoDigits = QStringLiteral("0#");

}  // namespace

void TimePickerControl::SetBindingsOverride(rx::CompositeDisposable& bindings) {
    Reset();
    ViewModel()->RangeUpdated().Subscribe(bindings, [this](const rx::Unit&) { BuildHourWheel(); });
}

void TimePickerControl::Reset() {
    TimePickerControlViewModel& vm = *ViewModel();
    // The time is fitted before either wheel is built, because both take their starting value from
    // it.
    vm.SelectedTime.SetValue(vm.FitToRange(vm.SelectedTime.Value()));
    BuildHourWheel();
    const QTime selected = vm.SelectedTime.Value();
    minuteScroller_->Init(0, 59, selected.minute(), vm.MinutesStep(), kTwoDigits);
}

void TimePickerControl::BuildHourWheel() {
    const TimePickerControlViewModel& vm = *ViewModel();
    // A range given upside down still offers its first hour to the end of the day.
    hourScroller_->Init(vm.MinHour(), vm.EffectiveMaxHour(), vm.SelectedTime.Value().hour(), 1, kTwoDigits);
}

void TimePickerControl::OnShown() {
    // Dropping earlier subscriptions keeps a second showing without a hide from writing each time
    // twice. Clear leaves the container usable for the next showing, while Dispose in OnDestroying
    // ends it for good.
    wheels_.Clear();
    rx::CombineLatest(hourScroller_->SelectedValueAsObservable(), minuteScroller_->SelectedValueAsObservable())
        .Subscribe(wheels_, [this](const std::tuple<int, int>& time) {
            if (ViewModel()) {
                ViewModel()->SelectedTime.SetValue(QTime(std::get<0>(time), std::get<1>(time), 0));
            }
        });
}

void TimePickerControl::OnDestroying() {
    wheels_.Dispose();
    CustomControl<TimePickerControlViewModel>::OnDestroying();
}

}  // namespace varnholm
