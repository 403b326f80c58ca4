/*
 * Declares the view that shows two date and time fields with the same structure. QML hands over
 * twelve elements through required properties, six for each field, and SetBindingsOverride ties
 * each group to its half of the view model through the shared BindField.
 */
#pragma once

#include "parking/times/ParkingTimesControlViewModel.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/TextElement.h"
#include "shell/binding/CustomControl.h"
#include "shell/localisation/LocalizedTextLabel.h"

namespace varnholm {

/// The arrival and departure fields: each date and time in airport time under its header, tappable.
class ParkingTimesControl : public CustomControl<ParkingTimesControlViewModel> {
    Q_OBJECT
    Q_PROPERTY(varnholm::LocalizedTextLabel* arrivalDateHeader MEMBER arrivalDateHeader_ REQUIRED)
    Q_PROPERTY(varnholm::LocalizedTextLabel* arrivalTimeHeader MEMBER arrivalTimeHeader_ REQUIRED)
    Q_PROPERTY(varnholm::LocalizedTextLabel* departureDateHeader MEMBER departureDateHeader_ REQUIRED)
    Q_PROPERTY(varnholm::LocalizedTextLabel* departureTimeHeader MEMBER departureTimeHeader_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* arrivalDate MEMBER arrivalDate_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* arrivalTime MEMBER arrivalTime_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* departureDate MEMBER departureDate_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* departureTime MEMBER departureTime_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* arrivalDateButton MEMBER arrivalDateButton_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* arrivalTimeButton MEMBER arrivalTimeButton_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* departureDateButton MEMBER departureDateButton_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* departureTimeButton MEMBER departureTimeButton_ REQUIRED)

protected:
    // Needs the view model and all twelve elements in place, because the binding code dereferences
    // them directly.
    void SetBindingsOverride(rx::CompositeDisposable& bindings) override;

private:
    // Static because it works on its arguments alone, which lets one body serve both fields.
    // Neighbouring parameters share a type, so a date and a time element passed in the wrong order
    // would still compile.
    static void BindField(rx::CompositeDisposable& bindings, const std::shared_ptr<DateTimeControlViewModel>& field,
                          LocalizedTextLabel* dateHeader, LocalizedTextLabel* timeHeader, widgets::TextElement* date,
                          widgets::TextElement* time, widgets::Button* dateButton, widgets::Button* timeButton);

    // Headers take a localisation key, not finished text, which is why they are LocalizedTextLabel
    // and the values below are plain text elements.
    LocalizedTextLabel* arrivalDateHeader_ = nullptr;
    LocalizedTextLabel* arrivalTimeHeader_ = nullptr;
    LocalizedTextLabel* departureDateHeader_ = nullptr;
    LocalizedTextLabel* departureTimeHeader_ = nullptr;
    // Filled with formatted airport time, such as 05.03.2025 and 14:30.
    widgets::TextElement* arrivalDate_ = nullptr;
    widgets::TextElement* arrivalTime_ = nullptr;
    widgets::TextElement* departureDate_ = nullptr;
    widgets::TextElement* departureTime_ = nullptr;
    // Date and time have separate buttons because they trigger different actions of the field.
    widgets::Button* arrivalDateButton_ = nullptr;
    widgets::Button* arrivalTimeButton_ = nullptr;
    widgets::Button* departureDateButton_ = nullptr;
    widgets::Button* departureTimeButton_ = nullptr;
};

}  // namespace varnholm
