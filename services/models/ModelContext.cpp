/*
 * Holds one global pointer to the context that the models read through Current, and a fallback for
 * when none is installed. A Scope swaps the pointer and puts the former one back.
 */
#include "services/models/ModelContext.h"

#include "services/time/TimeManager.h"
#include "shell/localisation/NoTextsPackage.h"
#include "shell/util/ManagerRegistry.h"

namespace varnholm {

namespace {

// Not owned, so a context must outlive the Scope that installed it.
const ModelContext* installed = nullptr;

}  // namespace

ModelContext::ModelContext(NowSource serverUtcNow, const LocalizationPackage& package)
    : serverUtcNow_(std::move(serverUtcNow)), package_(package), formats_(package) {}

const ModelContext& ModelContext::Current() {
    // Declared before the fallback, which keeps a reference to it; statics are destroyed in
    // reverse order.
    static const NoTextsPackage emptyPackage;
    // Without an installed context the running app's time manager still corrects the clock.
    static const ModelContext fallback(
        [] {
            // Looked up at each clock read, so a time manager registered later is still picked up.
            ManagerRegistry* registry = ManagerRegistry::Current();
            const std::shared_ptr<TimeManager> time = registry ? registry->Find<TimeManager>() : nullptr;
            return time ? time->ServerUTCTime() : QDateTime::currentDateTimeUtc();
        },
        emptyPackage);
    return installed ? *installed : fallback;
}

ModelContext::Scope::Scope(const ModelContext& context) : previous_(installed) {
    installed = &context;
}

// Scopes must end in reverse order of their creation, or a context that has already been left is
// installed again.
ModelContext::Scope::~Scope() {
    installed = previous_;
}

}  // namespace varnholm
