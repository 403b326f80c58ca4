#include "travel/common/TravelContext.h"

#include "shell/util/ManagerRegistry.h"

namespace varnholm {

std::shared_ptr<TravelContext> RunningTravelContext() {
    ManagerRegistry* registry = ManagerRegistry::Current();
    return registry ? registry->Find<TravelContext>() : nullptr;
}

}  // namespace varnholm
