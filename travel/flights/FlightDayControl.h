#pragma once

#include "platform/widgets/TextElement.h"
#include "shell/binding/CustomControl.h"
#include "travel/flights/FlightDayVM.h"

namespace varnholm {

/// A day divider of a flight list, also its sticky header.
class FlightDayControl : public CustomControl<FlightDayVM> {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::TextElement* text MEMBER _text REQUIRED)

public:
    static constexpr double Height = 30;

protected:
    void SetBindingsOverride(rx::CompositeDisposable& bindings) override {
        ViewModel()->Date.Subscribe(bindings, [this](const QString& date) { _text->SetText(date); });
    }

private:
    widgets::TextElement* _text = nullptr;
};

}  // namespace varnholm
