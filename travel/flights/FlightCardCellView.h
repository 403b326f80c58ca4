#pragma once

#include "travel/flights/FlightCardControl.h"
#include "travel/flights/FlightListCellView.h"

namespace varnholm {

/// A flight list's recycled card row, holding its FlightCardControl.
class FlightCardCellView : public FlightListCellView<FlightCardControl> {
    Q_OBJECT
};

}  // namespace varnholm
