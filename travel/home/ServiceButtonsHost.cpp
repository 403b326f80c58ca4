#include "travel/home/ServiceButtonsHost.h"

#include "travel/home/ServiceButtonCfg.h"

namespace varnholm {

void ServiceButtonsHost::OnCreated() {
    // Tiles that share a template load it once.
    const rx::Disposable scope = ElementConfig::InstantiationContext();
    for (const QString& name : configurations_) {
        if (const auto config = Config::Load<ServiceButtonCfg>(name)) {
            config->Instantiate(Object());
        }
    }
}

}  // namespace varnholm
