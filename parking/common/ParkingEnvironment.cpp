/*
 * Looks the environment up in the current registry and falls back to one shared empty instance,
 * whose function members are unset and must be tested before a call.
 */
#include "parking/common/ParkingEnvironment.h"

#include "shell/util/ManagerRegistry.h"

namespace varnholm::parking {

const ParkingEnvironment& ParkingEnvironment::Current() {
    static const ParkingEnvironment none;
    ManagerRegistry* registry = ManagerRegistry::Current();
    if (!registry) {
        return none;
    }
    const std::shared_ptr<ParkingEnvironment> environment = registry->Find<ParkingEnvironment>();
    return environment ? *environment : none;
}

}  // namespace varnholm::parking
