/*
 * Looks the environment up on each call and falls back to one shared empty instance, so callers
 * must test a function before calling it.
 */
#include "shopping/common/ShoppingEnvironment.h"

#include "shell/util/ManagerRegistry.h"

namespace varnholm::shopping {

const ShoppingEnvironment& ShoppingEnvironment::Current() {
    static const ShoppingEnvironment none;
    ManagerRegistry* registry = ManagerRegistry::Current();
    if (!registry) {
        return none;
    }
    const std::shared_ptr<ShoppingEnvironment> environment = registry->Find<ShoppingEnvironment>();
    return environment ? *environment : none;
}

}  // namespace varnholm::shopping
