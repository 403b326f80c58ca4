/*
 * Subscribes at start and keeps the subscription in clicks_, which the header disposes on
 * destruction.
 */
#include "travel/common/ButtonAction.h"

#include "platform/widgets/Button.h"

namespace varnholm {

void ButtonAction::OnStarted() {
    if (auto* button = GetComponent<widgets::Button>()) {
        clicks_ = button->Clicked().Subscribe([this](const rx::Unit&) { OnTapped(); });
    }
}

}  // namespace varnholm
