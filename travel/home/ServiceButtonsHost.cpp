#include "travel/home/ServiceButtonsHost.h"

#include "platform/scene/SceneObject.h"
#include "travel/home/ServiceButtonCfg.h"

namespace varnholm {

void ServiceButtonsHost::OnCreated() {
    // Tiles that share a template load it once.
    const rx::Disposable scope = ElementConfig::InstantiationContext();
    for (const QString& name : configurations_) {
        const auto config = Config::Load<ServiceButtonCfg>(name);
        if (scene::SceneObject* tile = config ? config->Instantiate(Object()) : nullptr) {
            tile->SetName(name);
        }
    }
}

}  // namespace varnholm
