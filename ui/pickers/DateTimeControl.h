/*
 * Joins four texts and two buttons, handed in through required properties, to a view model that
 * supplies their content. SetBindingsOverride makes the connections, and ShowDate then redraws the
 * date and the time together.
 */
#pragma once

#include "ui/pickers/DateTimeControlViewModel.h"

#include "shell/binding/CustomControl.h"

#include "platform/widgets/Button.h"
#include "platform/widgets/TextElement.h"

namespace varnholm {

/// A date and a time in airport local time under their headers; tapping either runs the caller's action.
class DateTimeControl : public CustomControl<DateTimeControlViewModel> {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::TextElement* titleText MEMBER titleText_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* dateText MEMBER dateText_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* timeHeaderText MEMBER timeHeaderText_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* timeText MEMBER timeText_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* dateButton MEMBER dateButton_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* timeButton MEMBER timeButton_ REQUIRED)

protected:
    // Reads the view model at once, so one must be in place before binding.
    void SetBindingsOverride(rx::CompositeDisposable& bindings) override;

private:
    // Converts to local time itself, so a caller must pass UTC or the shift is applied twice.
    void ShowDate(const QDateTime& utc);

    widgets::TextElement* titleText_ = nullptr;
    widgets::TextElement* dateText_ = nullptr;
    widgets::TextElement* timeHeaderText_ = nullptr;
    widgets::TextElement* timeText_ = nullptr;
    widgets::Button* dateButton_ = nullptr;
    widgets::Button* timeButton_ = nullptr;
    // Replaced when a new date action arrives, and disposed with the bindings.
    rx::Disposable dateTap_;
    rx::Disposable timeTap_;
};

}  // namespace varnholm
