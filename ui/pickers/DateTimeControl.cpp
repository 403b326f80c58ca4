/*
 * Feeds a view model's headers, date and tap actions into the control's texts and buttons.
 * SetBindingsOverride hangs its subscriptions on the given bindings, and the one for the date
 * hands its UTC value to ShowDate for conversion and formatting. The button subscriptions live in
 * two fields instead, since a new action takes the place of the one before.
 */
#include "ui/pickers/DateTimeControl.h"

#include "ui/controls/ControlTexts.h"

#include "services/time/TimeManager.h"
#include "shell/binding/TextViewExtensions.h"
#include "shell/localisation/CultureCode.h"
#include "shell/localisation/FormatManager.h"

#include "platform/rx/DistinctUntilChanged.h"

namespace varnholm {

void DateTimeControl::SetBindingsOverride(rx::CompositeDisposable& bindings) {
    DateTimeControlViewModel& vm = *ViewModel();
    // Headers take the key's text when it is set; a later language change is not followed.
    vm.DateHeaderKey.Subscribe(bindings,
                               [this](const QString& key) { titleText_->SetText(ControlTexts::Translate(key)); });
    (vm.TimeHeaderKey.AsObservable() | rx::DistinctUntilChanged()).Subscribe(bindings, [this](const QString& key) {
        timeHeaderText_->SetText(ControlTexts::Translate(key));
    });
    vm.Date.Subscribe(bindings, [this](const QDateTime& utc) { ShowDate(utc); });
    // The property holds an empty std::function until the caller sets an action, and calling an
    // empty one throws, so only a real action is hooked to the button.
    vm.OnDateTapped.Subscribe(bindings, [this](const std::function<void()>& action) {
        if (action) {
            dateTap_ = dateButton_->Clicked().Subscribe([action](const rx::Unit&) { action(); });
        }
    });
    vm.OnTimeTapped.Subscribe(bindings, [this](const std::function<void()>& action) {
        if (action) {
            timeTap_ = timeButton_->Clicked().Subscribe([action](const rx::Unit&) { action(); });
        }
    });
    // The button subscriptions are not in the bindings themselves, so this entry ends them
    // together with the rest.
    bindings.Add(rx::Disposable([this] {
        dateTap_.Dispose();
        timeTap_.Dispose();
    }));
    vm.TextAlignment.Subscribe(bindings, [this](const TextAlignmentOptions& alignment) {
        for (widgets::TextElement* text : {titleText_, dateText_, timeHeaderText_, timeText_}) {
            TextViewExtensions::ApplyAlignment(*text, alignment);
        }
    });
}

void DateTimeControl::ShowDate(const QDateTime& utc) {
    // Both texts come from this one conversion, so they agree even where the local day differs
    // from the UTC day.
    const QDateTime local = TimeManager::UTCToVarnholmTime(utc);
    const auto formats = FormatManager::Instance();
    // Without a format manager, 5 March 2024 shows as 05.03.2024.
    dateText_->SetText(formats ? formats->LongDateString(local) : local.toString(QStringLiteral("dd.MM.yyyy")));
    const QLocale culture = SpecificCultureLocale(ControlTexts::Package().LoadedLanguageCode());
    timeText_->SetText(culture.toString(local.time(), QLocale::ShortFormat));
}

}  // namespace varnholm
