#include "platform/layout/LayoutUtility.h"

#include "platform/layout/LayoutInterfaces.h"
#include "platform/scene/Component.h"

#include <limits>

namespace varnholm::layout {

namespace {

template <class Selector>
double LayoutProperty(const scene::SceneObject& object, Selector selector, double fallback) {
    double value = fallback;
    int bestPriority = std::numeric_limits<int>::min();
    for (scene::Component* component : object.Components()) {
        auto* element = dynamic_cast<ILayoutElement*>(component);
        if (!element || !component->IsShown()) {
            continue;
        }
        const int priority = element->LayoutPriority();
        const double property = selector(*element);
        if (priority < bestPriority || property < 0) {
            continue;
        }
        if (priority > bestPriority) {
            value = property;
            bestPriority = priority;
        } else if (property > value) {
            value = property;
        }
    }
    return value;
}

}  // namespace

double LayoutUtility::GetMinSize(const scene::SceneObject& object, scene::Axis axis) {
    return axis == scene::Axis::X ? LayoutProperty(
                                        object, [](const ILayoutElement& e) { return e.MinWidth(); }, 0)
                                  : LayoutProperty(
                                        object, [](const ILayoutElement& e) { return e.MinHeight(); }, 0);
}

double LayoutUtility::GetPreferredSize(const scene::SceneObject& object, scene::Axis axis) {
    // Preferred is never below minimum.
    if (axis == scene::Axis::X) {
        return std::max(LayoutProperty(
                            object, [](const ILayoutElement& e) { return e.MinWidth(); }, 0),
                        LayoutProperty(
                            object, [](const ILayoutElement& e) { return e.PreferredWidth(); }, 0));
    }
    return std::max(LayoutProperty(
                        object, [](const ILayoutElement& e) { return e.MinHeight(); }, 0),
                    LayoutProperty(
                        object, [](const ILayoutElement& e) { return e.PreferredHeight(); }, 0));
}

double LayoutUtility::GetFlexibleSize(const scene::SceneObject& object, scene::Axis axis) {
    return axis == scene::Axis::X ? LayoutProperty(
                                        object, [](const ILayoutElement& e) { return e.FlexibleWidth(); }, 0)
                                  : LayoutProperty(
                                        object, [](const ILayoutElement& e) { return e.FlexibleHeight(); }, 0);
}

bool LayoutUtility::IgnoresLayout(const scene::SceneObject& object) {
    for (scene::Component* component : object.Components()) {
        auto* ignorer = dynamic_cast<ILayoutIgnorer*>(component);
        if (ignorer && component->IsShown() && ignorer->IgnoreLayout()) {
            return true;
        }
    }
    return false;
}

}  // namespace varnholm::layout
