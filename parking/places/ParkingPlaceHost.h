#pragma once

#include "parking/places/ParkingPlaceControlViewModel.h"
#include "platform/scene/Component.h"
#include "shell/binding/ContentHostControl.h"
#include "shell/util/IPoolable.h"

#include <memory>

namespace varnholm {

/// A pooled place in the hall list that shows one tile.
class ParkingPlaceHost : public scene::Component, public IPoolable {
    Q_OBJECT
    Q_PROPERTY(varnholm::ContentHostControl* content MEMBER content_ REQUIRED)

public:
    /// Shows `tile` in the place, stretched to it.
    void Initialize(const std::shared_ptr<ParkingPlaceControlViewModel>& tile);
    /// Keeps the tile it shows: the list hands the same tiles out again on every load.
    void ResetObject() override {}

private:
    ContentHostControl* content_ = nullptr;
};

}  // namespace varnholm
