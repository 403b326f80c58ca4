#include "ui/behaviours/ElementsHost.h"

#include "platform/scene/SceneObject.h"

namespace varnholm {

void ElementsHost::OnCreated() {
    // The scope closes with this function, also when building an element throws.
    const rx::Disposable scope = ElementConfig::InstantiationContext();
    for (const auto& element : Elements) {
        scene::SceneObject* object = element ? element->Instantiate(Object()) : nullptr;
        if (object && !element->ResourceName().isEmpty()) {
            object->SetName(element->ResourceName());
        }
    }
}

}  // namespace varnholm
