/*
 * Loads the named configurations into Elements before the base OnCreated runs, so it finds the
 * list filled.
 */
#include "travel/home/ServiceButtonsHost.h"

#include "travel/home/ServiceButtonCfg.h"

namespace varnholm {

void ServiceButtonsHost::OnCreated() {
    Elements.clear();
    for (const QString& name : configurations_) {
        Elements.push_back(Config::Load<ServiceButtonCfg>(name));
    }
    ElementsHost::OnCreated();
}

}  // namespace varnholm
