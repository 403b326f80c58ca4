#pragma once

#include "platform/scene/Geometry.h"

namespace varnholm::scene {
class SceneObject;
}

namespace varnholm::layout {

/// The sizes an object asks for, merged from its layout elements by priority.
struct LayoutUtility {
    static double GetMinSize(const scene::SceneObject& object, scene::Axis axis);
    static double GetPreferredSize(const scene::SceneObject& object, scene::Axis axis);
    static double GetFlexibleSize(const scene::SceneObject& object, scene::Axis axis);
    static bool IgnoresLayout(const scene::SceneObject& object);
};

}  // namespace varnholm::layout
