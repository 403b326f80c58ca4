/*
 * Looks up account data at run time: addresses by text key, and the shared context through the
 * current registry.
 */
#include "account/common/AccountContext.h"

#include "shell/util/ManagerRegistry.h"

namespace varnholm {

QUrl AccountContext::AbsoluteUrl(const QString& key) const {
    const std::optional<QString> text = texts.Text(key);
    if (!text) {
        return {};
    }
    const QUrl url(*text, QUrl::StrictMode);
    return url.isValid() && !url.isRelative() && !url.host().isEmpty() ? url : QUrl();
}

std::shared_ptr<AccountContext> RunningAccountContext() {
    ManagerRegistry* registry = ManagerRegistry::Current();
    return registry ? registry->Find<AccountContext>() : nullptr;
}

}  // namespace varnholm
