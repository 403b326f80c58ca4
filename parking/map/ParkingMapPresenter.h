#pragma once

#include "shell/screens/Presenter.h"

namespace varnholm {

/// The map of the airport's parking halls; the drawing lives in the screen template.
class ParkingMapPresenter : public Presenter {
    Q_OBJECT

public:
    ParkingMapPresenter();
};

}  // namespace varnholm
