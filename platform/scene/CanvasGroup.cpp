/*
 * Group setters store a changed value, push opacity and the enabled flag onto the scene object
 * through Apply, and then emit changed. Interactability is not pushed: AllowsInteraction looks it
 * up by walking from an object through its parents. Both components undo their effect on the
 * object when hidden.
 */
#include "platform/scene/CanvasGroup.h"

namespace varnholm::scene {

void CanvasGroup::SetAlpha(double alpha) {
    // Clamped before the comparison, so setting 1.5 on a group at 1 emits nothing.
    alpha = std::clamp(alpha, 0.0, 1.0);
    if (alpha_ != alpha) {
        alpha_ = alpha;
        Apply();
        emit changed();
    }
}

void CanvasGroup::SetInteractable(bool interactable) {
    if (interactable_ != interactable) {
        interactable_ = interactable;
        Apply();
        emit changed();
    }
}

void CanvasGroup::SetBlocksRaycasts(bool blocks) {
    if (blocksRaycasts_ != blocks) {
        blocksRaycasts_ = blocks;
        Apply();
        emit changed();
    }
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    for (const SceneObject* current = &object; current; current = current->Parent()) {
        for (Component* component : current->Components()) {
            auto* group = qobject_cast<CanvasGroup*>(component);
            // A group that is not shown has no say.
            if (group && group->IsShown() && !group->IsInteractable()) {
                return false;
            }
        }
    }
    return true;
}

void CanvasGroup::Apply() {
    // Values set while hidden are only stored; OnShown applies them later.
    if (!IsShown()) {
        return;
    }
    Object()->setOpacity(alpha_);
    // A disabled Qt item and all below it receive no input, and taps pass to what lies beneath.
    Object()->setEnabled(blocksRaycasts_);
}

void CanvasGroup::OnHidden() {
    if (SceneObject* object = Object(); object && !object->IsDestroyed()) {
        object->setOpacity(1);
        object->setEnabled(true);
    }
}

void RectMask::OnShown() {
    Object()->setClip(true);
}

void RectMask::OnHidden() {
    if (SceneObject* object = Object()) {
        object->setClip(false);
    }
}

}  // namespace varnholm::scene
