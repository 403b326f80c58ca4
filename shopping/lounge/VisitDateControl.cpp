/*
 * Keeps the two labels of the visit chooser in step with its view model and hands taps back to
 * that model. The labels follow the model for as long as the bindings live, while taps are
 * followed just while the control is shown. FollowTaps therefore runs both from the binding and
 * from OnShown, since either may come first.
 */
#include "shopping/lounge/VisitDateControl.h"

#include "shell/localisation/FormatManager.h"
#include "shell/localisation/LocalizationManager.h"

namespace varnholm::shopping {

namespace {

QString Text(const QString& key) {
    const auto texts = LocalizationManager::Instance();
    return texts ? texts->Text(key) : key;
}

}  // namespace

void VisitDateControl::SetBindingsOverride(rx::CompositeDisposable& bindings) {
    const auto& model = ViewModel();
    model->VisitDate.AsObservable().Subscribe(bindings, [this](const std::optional<QDate>& date) {
        const auto formats = FormatManager::Instance();
        dateText_->SetText(date && formats ? formats->AbbreviatedDateString(QDateTime(*date, QTime(0, 0)))
                                           : Text(QStringLiteral("Lounge.ChooseDate")));
    });
    model->VisitTime.AsObservable().Subscribe(bindings, [this](const std::optional<QTime>& time) {
        const auto formats = FormatManager::Instance();
        // The formatter takes a full date and time, so the day here is a mere filler around the
        // chosen time.
        timeText_->SetText(time && formats ? formats->HoursAndMinutesString(QDateTime(QDate(2000, 1, 1), *time))
                                           : Text(QStringLiteral("Lounge.ChooseTime")));
    });
    // A model bound while the control is already on view gets its taps here, because OnShown may
    // have run earlier and found no model.
    if (Object() && Object()->IsActiveInHierarchy()) {
        FollowTaps();
    }
}

void VisitDateControl::OnShown() {
    FollowTaps();
}

void VisitDateControl::FollowTaps() {
    // Cleared first, since both callers can run during one showing and a tap would then be handled
    // twice.
    taps_.Clear();
    if (!ViewModel()) {
        return;
    }
    // Read at the tap, so a replaced view model is the one that opens its popup.
    dateButton_->Clicked().Subscribe(taps_, [this](const rx::Unit&) {
        if (const auto& model = ViewModel()) {
            model->OnDateClick()();
        }
    });
    timeButton_->Clicked().Subscribe(taps_, [this](const rx::Unit&) {
        if (const auto& model = ViewModel()) {
            model->OnTimeClick()();
        }
    });
}

void VisitDateControl::OnDestroying() {
    taps_.Dispose();
    CustomControl::OnDestroying();
}

}  // namespace varnholm::shopping
