/*
 * Switches the list's snapping off when a drag starts and on when it ends, and asks for an
 * immediate snap if the list is barely moving.
 */
#include "ui/behaviours/RecyclingListSnapInhibitor.h"

#include "platform/widgets/RecyclingList.h"
#include "platform/widgets/ScrollRect.h"

#include <cmath>

namespace varnholm {
namespace {

/// Slower than this, in canvas units a second, a list counts as resting.
constexpr double kRestingSpeed = 1;

}  // namespace

void RecyclingListSnapInhibitor::OnShown() {
    auto* list = GetComponent<widgets::RecyclingList>();
    auto* scroll = GetComponent<widgets::ScrollRect>();
    if (!list || !scroll) {
        return;
    }
    auto snapIfResting = [list] {
        // Velocity is signed, so its size is compared: -0.5 snaps at once, -3 does not.
        if (std::abs(list->Velocity()) < kRestingSpeed) {
            list->SnapNow();
        }
    };
    scroll->DragStarted().Subscribe(drags_, [list](const rx::Unit&) { list->SetSnapping(false); });
    scroll->DragEnded().Subscribe(drags_, [list, snapIfResting](const rx::Unit&) {
        // Snapping returns whatever the speed; only the immediate snap depends on rest.
        list->SetSnapping(true);
        snapIfResting();
    });
    scroll->PointerReleased().Subscribe(drags_, [snapIfResting](const rx::Unit&) { snapIfResting(); });
}

}  // namespace varnholm
