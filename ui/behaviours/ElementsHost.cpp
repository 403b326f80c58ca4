#include "ui/behaviours/ElementsHost.h"

namespace varnholm {

void ElementsHost::OnCreated() {
    // The scope closes with this function, also when building an element throws.
    const rx::Disposable scope = ElementConfig::InstantiationContext();
    for (const auto& element : Elements) {
        if (element) {
            element->Instantiate(Object());
        }
    }
}

}  // namespace varnholm
