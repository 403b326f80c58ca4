/*
 * Lets the user pick one of three days from rows laid out in the scene. A tap writes the day into
 * the view model, and the subscription to that same property moves the highlight, so taps and
 * changes from elsewhere take one path through Select.
 */
#include "travel/flights/FlightDatePickerControl.h"

#include "platform/scene/SceneObject.h"
#include "travel/common/FlightUtils.h"
#include "travel/common/TravelContext.h"

namespace varnholm {

void FlightDatePickerControl::SetBindingsOverride(rx::CompositeDisposable& bindings) {
    // The rows are the days in their order, each named by its own text key.
    rows_.clear();
    const auto context = RunningTravelContext();
    const QList<scene::SceneObject*> rows = _flightDateScroller->Children();
    for (int i = 0; i < rows.size() && i < 3; ++i) {
        // The row position is the enum value: row 0 is Yesterday, row 2 is Tomorrow. Children past
        // the third get no binding.
        const auto date = static_cast<FlightDate>(i);
        auto* text = rows[i]->GetComponentInChildren<widgets::TextElement>();
        auto* button = rows[i]->GetComponent<widgets::Button>();
        if (!text || !button) {
            continue;
        }
        const QString key = QStringLiteral("DateLabel.") + FlightDateName(date);
        text->SetText(context ? Translate(context->texts, key) : key);
        rows_ << text;
        button->Clicked().Subscribe(bindings, [this, date](const rx::Unit&) {
            if (const auto vm = ViewModel()) {
                vm->FlightDate.SetValue(date);
            }
        });
    }
    // Subscribed after the rows are collected, so that a value delivered at once finds texts to
    // restyle.
    ViewModel()->FlightDate.Subscribe(bindings, [this](const FlightDate& date) { Select(date); });
}

void FlightDatePickerControl::Select(FlightDate date) {
    const int index = static_cast<int>(date);
    const QList<scene::SceneObject*> rows = _flightDateScroller->Children();
    if (index < 0 || index >= rows.size()) {
        return;
    }
    // The band takes the row's actual y position, with x reset to 0.
    _highlight->SetAnchoredPosition({0, rows[index]->AnchoredPosition().y()});
    for (int i = 0; i < rows_.size(); ++i) {
        rows_[i]->SetFontWeight(i == index ? 700 : 400);
        rows_[i]->SetColor(i == index ? QColor(0, 116, 242) : QColor(12, 38, 69));
    }
}

}  // namespace varnholm
