#include "platform/layout/LayoutRebuilder.h"

#include "platform/layout/LayoutGroup.h"
#include "platform/layout/LayoutInterfaces.h"
#include "platform/scene/Component.h"

#include <algorithm>

namespace varnholm::layout {

namespace {

using scene::Component;
using scene::SceneObject;

bool HasActiveGroup(const SceneObject& object) {
    return std::any_of(object.Components().begin(), object.Components().end(), [](Component* component) {
        return component->IsShown() && qobject_cast<LayoutGroup*>(component);
    });
}

bool HasActiveController(const SceneObject& object) {
    return std::any_of(object.Components().begin(), object.Components().end(), [](Component* component) {
        return component->IsShown() && dynamic_cast<ILayoutController*>(component);
    });
}

int Depth(const SceneObject* object) {
    int depth = 0;
    for (; object; object = object->Parent()) {
        ++depth;
    }
    return depth;
}

enum class Pass { Horizontal, Vertical };

void Calculate(SceneObject& object, Pass pass) {
    QList<ILayoutElement*> elements;
    for (Component* component : object.Components()) {
        if (auto* element = dynamic_cast<ILayoutElement*>(component); element && component->IsShown()) {
            elements.append(element);
        }
    }
    // An object without layout elements starts a layout of its own: its subtree is not ours.
    if (elements.isEmpty() && !HasActiveGroup(object)) {
        return;
    }
    for (SceneObject* child : object.Children()) {
        if (child->IsActiveInHierarchy()) {
            Calculate(*child, pass);
        }
    }
    for (ILayoutElement* element : elements) {
        pass == Pass::Horizontal ? element->CalculateLayoutInputHorizontal() : element->CalculateLayoutInputVertical();
    }
}

void Control(SceneObject& object, Pass pass) {
    QList<QPointer<Component>> controllers;
    for (Component* component : object.Components()) {
        if (dynamic_cast<ILayoutController*>(component) && component->IsShown()) {
            controllers.append(component);
        }
    }
    if (controllers.isEmpty()) {
        return;
    }
    // Fitters size their own object first; groups then place children within that size.
    for (const bool selfControllers : {true, false}) {
        for (const QPointer<Component>& component : controllers) {
            auto* controller = dynamic_cast<ILayoutController*>(component.data());
            if (!controller || (dynamic_cast<ILayoutSelfController*>(controller) != nullptr) != selfControllers) {
                continue;
            }
            pass == Pass::Horizontal ? controller->SetLayoutHorizontal() : controller->SetLayoutVertical();
        }
    }
    for (SceneObject* child : object.Children()) {
        if (child->IsActiveInHierarchy()) {
            Control(*child, pass);
        }
    }
}

}  // namespace

void LayoutRebuilder::MarkForRebuild(SceneObject* object) {
    if (!object || object->IsDestroyed()) {
        return;
    }
    SceneObject* root = object;
    for (SceneObject* parent = object->Parent(); parent && HasActiveGroup(*parent); parent = parent->Parent()) {
        root = parent;
    }
    if (root == object && !HasActiveController(*object)) {
        return;
    }
    if (rebuilding_) {
        if (followUpRounds_ < kFollowUpRounds) {
            Mark(root, followUp_);
        }
        return;
    }
    followUpRounds_ = 0;
    Mark(root, dirty_);
}

void LayoutRebuilder::Mark(SceneObject* root, std::vector<QPointer<SceneObject>>& into) {
    if (std::find(into.begin(), into.end(), root) == into.end()) {
        into.push_back(root);
    }
    if (onDirty_ && !rebuilding_) {
        onDirty_();
    }
}

void LayoutRebuilder::RebuildDirty() {
    if (dirty_.empty()) {
        return;
    }
    auto roots = std::exchange(dirty_, {});
    std::stable_sort(roots.begin(), roots.end(), [](const QPointer<SceneObject>& a, const QPointer<SceneObject>& b) {
        return Depth(a.data()) < Depth(b.data());
    });
    rebuilding_ = true;
    for (const QPointer<SceneObject>& root : roots) {
        if (root && !root->IsDestroyed() && root->IsActiveInHierarchy()) {
            ForceRebuildLayoutImmediate(*root);
            ++rebuilds_;
        }
    }
    rebuilding_ = false;
    if (followUp_.empty()) {
        return;
    }
    ++followUpRounds_;
    for (const QPointer<SceneObject>& root : std::exchange(followUp_, {})) {
        if (root) {
            Mark(root, dirty_);
        }
    }
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(SceneObject& root) {
    Calculate(root, Pass::Horizontal);
    Control(root, Pass::Horizontal);
    Calculate(root, Pass::Vertical);
    Control(root, Pass::Vertical);
}

}  // namespace varnholm::layout
