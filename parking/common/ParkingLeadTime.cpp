/*
 * Finds the lead time in the current registry, or lends out a static one.
 */
#include "parking/common/ParkingLeadTime.h"

#include "shell/util/ManagerRegistry.h"

namespace varnholm {

ParkingLeadTime& ParkingLeadTime::Current() {
    static ParkingLeadTime between;
    ManagerRegistry* registry = ManagerRegistry::Current();
    const std::shared_ptr<ParkingLeadTime> value = registry ? registry->Get<ParkingLeadTime>() : nullptr;
    if (!value) {
        // Clearing it on each such call drops any value configured on it earlier.
        between = {};
        return between;
    }
    return *value;
}

}  // namespace varnholm
