#pragma once

#include "platform/scene/Component.h"

namespace varnholm::scene {

/// Fades a whole subtree and controls whether it takes part in input: `interactable` false keeps
/// its controls from reacting (taps still stop there), `blocksRaycasts` false lets taps through.
class CanvasGroup : public Component {
    Q_OBJECT
    Q_PROPERTY(double alpha READ Alpha WRITE SetAlpha NOTIFY changed)
    Q_PROPERTY(bool interactable READ IsInteractable WRITE SetInteractable NOTIFY changed)
    Q_PROPERTY(bool blocksRaycasts READ BlocksRaycasts WRITE SetBlocksRaycasts NOTIFY changed)

public:
    double Alpha() const { return alpha_; }
    void SetAlpha(double alpha);
    bool IsInteractable() const { return interactable_; }
    void SetInteractable(bool interactable);
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks);

    /// Whether every enabled group at or above `object` lets its controls react.
    static bool AllowsInteraction(const SceneObject& object);

signals:
    void changed();

protected:
    void OnShown() override { Apply(); }
    void OnHidden() override;

private:
    void Apply();

    double alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

/// Clips the object's children to its rectangle (rectangular, so the software renderer does it).
class RectMask : public Component {
    Q_OBJECT

protected:
    void OnShown() override;
    void OnHidden() override;
};

}  // namespace varnholm::scene
