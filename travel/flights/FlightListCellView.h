#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/ScenePtr.h"

namespace varnholm {

/// A recycled row of a flight list. It finds the row's control on its own object the first time it
/// is asked and keeps it, so that a row scrolled into view is filled without a search.
template <class Control>
class FlightListCellView : public scene::Component {
public:
    /// The row's control; null when the row has none.
    Control* RowControl() {
        if (!control_ && Object()) {
            control_ = Object()->GetComponent<Control>();
        }
        return control_.get();
    }

private:
    scene::ScenePtr<Control> control_;
};

}  // namespace varnholm
