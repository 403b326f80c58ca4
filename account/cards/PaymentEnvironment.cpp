/*
 * Finds the environment placed in the current registry, falling back to a static empty one so the
 * returned reference stays valid.
 */
#include "account/cards/PaymentEnvironment.h"

#include "shell/util/ManagerRegistry.h"

namespace varnholm {

const PaymentEnvironment& PaymentEnvironment::Current() {
    static const PaymentEnvironment empty;
    ManagerRegistry* registry = ManagerRegistry::Current();
    const auto placed = registry ? registry->Find<PaymentEnvironment>() : nullptr;
    return placed ? *placed : empty;
}

}  // namespace varnholm
