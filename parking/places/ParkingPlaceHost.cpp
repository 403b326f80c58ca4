/*
 * Puts a tile into its place in the list and does nothing if that tile is already there.
 */
#include "parking/places/ParkingPlaceHost.h"

#include "platform/scene/SceneObject.h"

namespace varnholm {

void ParkingPlaceHost::Initialize(const std::shared_ptr<ParkingPlaceControlViewModel>& tile) {
    if (!content_ || content_->ViewModel() == tile) {
        return;
    }
    content_->SetViewModel(tile);
    if (scene::SceneObject* hosted = content_->HostedObject()) {
        // Corner-to-corner anchors with no offset or extra size make the view follow the place's
        // size.
        hosted->SetAnchors(QPointF(0, 0), QPointF(1, 1));
        hosted->SetAnchoredPosition(QPointF(0, 0));
        hosted->SetSizeDelta(QPointF(0, 0));
    }
}

}  // namespace varnholm
