#pragma once

#include "travel/flights/FlightDayControl.h"
#include "travel/flights/FlightListCellView.h"

namespace varnholm {

/// A flight list's recycled day divider row, holding its FlightDayControl.
class FlightDayDividerCellView : public FlightListCellView<FlightDayControl> {
    Q_OBJECT
};

}  // namespace varnholm
