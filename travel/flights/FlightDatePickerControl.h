#pragma once

#include "platform/widgets/Button.h"
#include "platform/widgets/TextElement.h"
#include "shell/binding/CustomControl.h"
#include "travel/flights/FlightSearchVM.h"

#include <QList>

namespace varnholm {

/// The date popup's choice of day: yesterday, today and tomorrow as rows; the chosen one sits in
/// the highlight band.
class FlightDatePickerControl : public CustomControl<FlightDatePickerVM> {
    Q_OBJECT
    Q_PROPERTY(varnholm::scene::SceneObject* flightDateScroller MEMBER _flightDateScroller REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* highlight MEMBER _highlight REQUIRED)

public:
    static constexpr double RowHeight = 44;

protected:
    void SetBindingsOverride(rx::CompositeDisposable& bindings) override;

private:
    void Select(FlightDate date);

    scene::SceneObject* _flightDateScroller = nullptr;
    scene::SceneObject* _highlight = nullptr;
    QList<widgets::TextElement*> rows_;
};

}  // namespace varnholm
