#pragma once

#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"
#include "platform/widgets/Selectable.h"

namespace varnholm::widgets {

/// A control that reports taps while it is interactable.
class Button : public Selectable {
    Q_OBJECT

public:
    /// Taps, one value each. A handler may destroy the button's object.
    rx::Observable<rx::Unit> Clicked() const { return clicked_.AsObservable(); }
    /// Acts as if tapped (keyboard navigation sends taps this way).
    void Press();
    void OnPointerClick(const scene::PointerEvent& event) override;

private:
    rx::Subject<rx::Unit> clicked_;
};

}  // namespace varnholm::widgets
