/*
 * Turns three wheels into one date-time and checks it against two bounds. Init stores the default
 * and the bounds that Reset then uses to set up the wheels, so it has to come first; while the
 * field is shown, each combined wheel value becomes the selection and clears the error.
 */
#include "ui/forms/FormDateTimeInputController.h"

#include "ui/controls/ControlTexts.h"
#include "ui/forms/FieldRules.h"
#include "ui/pickers/FrameDelay.h"

#include "shell/localisation/CultureCode.h"
#include "shell/util/Debug.h"

#include "platform/rx/CombineLatest.h"

namespace varnholm {

void FormDateTimeInputController::SetContent(const QVariant& value) {
    if (value.canConvert<QDateTime>()) {
        selected_ = value.toDateTime();
    }
}

void FormDateTimeInputController::Init(const QDateTime& defaultTime, const QDateTime& minTime,
                                       const QDateTime& maxTime) {
    default_ = defaultTime;
    minimum_ = minTime;
    maximum_ = maxTime;
    Select(defaultTime);
}

void FormDateTimeInputController::Select(const QDateTime& time) {
    // Stored before it is published, so an observer that calls SelectedDate() gets the new value.
    selected_ = time;
    selectedChanges_.OnNext(time);
}

FormFieldValidationResult::Ptr FormDateTimeInputController::ValidateInternal() {
    const QLocale culture = SpecificCultureLocale(ControlTexts::Package().LoadedLanguageCode());
    return FieldRules::ValidateDateTime(selected_, minimum_, maximum_, ShouldValidate, [culture](const QDateTime& t) {
        return culture.toString(t, QLocale::ShortFormat);
    });
}

void FormDateTimeInputController::Reset() {
    ClearErrorView();
    Select(default_);
    // Both end days get a cell: 1 to 3 March gives daysTo 2, plus 1 makes 3. Bounds in reverse
    // order still leave one cell.
    const int days = static_cast<int>(minimum_.daysTo(maximum_)) + 1;
    dateScroller_->Init(minimum_, std::max(days, 1), QStringLiteral("#"));
    hourScroller_->Init(0, 23, default_.time().hour(), 1, QStringLiteral("0#"));
    minuteScroller_->Init(0, 59, default_.time().minute(), std::max(1, minuteStep_), QStringLiteral("0#"));
    // The day wheel starts on its first day; it moves to the default's once its cells are laid out.
    if (GetScene()) {
        pendingDateMove_ = AfterFrames(*GetScene(), 2, [this] { dateScroller_->SetDate(default_); });
    }
}

void FormDateTimeInputController::OnCreated() {
    if (ValidatesOnEdit()) {
        Debug::LogError(QStringLiteral("ValidateOnEdit not implemented for DateTimeInputController"));
    }
}

void FormDateTimeInputController::OnShown() {
    FormInputController::OnShown();
    // Drops the subscription of an earlier showing, so a wheel turn is not handled twice. Clear()
    // keeps wheels_ usable for the next one, unlike the Dispose() in OnDestroying().
    wheels_.Clear();
    rx::CombineLatest(dateScroller_->SelectedValueAsObservable(), hourScroller_->SelectedValueAsObservable(),
                      minuteScroller_->SelectedValueAsObservable())
        .Subscribe(wheels_, [this](const std::tuple<QDateTime, int, int>& picked) {
            // With 5 June 00:00, 14 and 30 picked, 50400 and then 1800 seconds are added, which
            // gives 14:30.
            const auto& [date, hours, minutes] = picked;
            QDateTime time = date;
            if (hours > 0) {
                time = time.addSecs(qint64(hours) * 3600);
            }
            if (minutes > 0) {
                time = time.addSecs(qint64(minutes) * 60);
            }
            Select(time);
            ClearErrorView();
        });
}

void FormDateTimeInputController::OnDestroying() {
    // Both hold callbacks that capture this, so they end before the object does.
    wheels_.Dispose();
    pendingDateMove_.Dispose();
    FormInputController::OnDestroying();
}

}  // namespace varnholm
