/*
 * Looks the bus up in the current registry; without a registry the result is null.
 */
#include "shell/util/EventBroker.h"

#include "shell/util/ManagerRegistry.h"

namespace varnholm {

std::shared_ptr<EventBroker> EventBroker::Instance() {
    ManagerRegistry* registry = ManagerRegistry::Current();
    return registry ? registry->Get<EventBroker>() : nullptr;
}

}  // namespace varnholm
