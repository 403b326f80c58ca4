/*
 * A pointer click and a direct Press share one path, silent while hidden or not interactable.
 */
#include "platform/widgets/Button.h"

namespace varnholm::widgets {

void Button::Press() {
    if (IsShown() && IsInteractable()) {
        clicked_.OnNext(rx::Unit{});
    }
}

void Button::OnPointerClick(const scene::PointerEvent& event) {
    Q_UNUSED(event);
    Press();
}

}  // namespace varnholm::widgets
