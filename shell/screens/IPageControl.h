#pragma once

#include "platform/scene/SceneObject.h"
#include "shell/util/AsyncResult.h"

namespace varnholm {

/// A page of a page stack with its open and close animations.
class IPageControl {
public:
    virtual ~IPageControl() = default;
    virtual AsyncHandle<> OpenAnimation() = 0;
    virtual AsyncHandle<> CloseAnimation() = 0;
};

/// The page control on a scene object, when it has one.
inline IPageControl* FindPageControl(const scene::SceneObject& object) {
    for (scene::Component* component : object.Components()) {
        if (auto* page = dynamic_cast<IPageControl*>(component)) {
            return page;
        }
    }
    return nullptr;
}

}  // namespace varnholm
