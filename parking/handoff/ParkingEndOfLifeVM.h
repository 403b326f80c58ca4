#pragma once

#include "ui/notices/WebNoticeVM.h"

namespace varnholm {

/// The side menu's parking notice: parking is booked on the web, and its button opens the
/// operator's parking page in the browser, signed in when the traveller is logged in.
class ParkingEndOfLifeVM : public WebNoticeVM {
public:
    explicit ParkingEndOfLifeVM(Environment environment);
};

}  // namespace varnholm
