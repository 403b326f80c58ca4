#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace varnholm {

/// One step mark of a form's progress indicator: an outline while the step lies ahead, filled once reached.
class FormProgressIndicatorStepController : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(varnholm::scene::SceneObject* outline MEMBER outline_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* fill MEMBER fill_ REQUIRED)

public:
    void SetStepEnabled(bool enabled) {
        outline_->SetActive(!enabled);
        fill_->SetActive(enabled);
    }
    bool IsStepEnabled() const { return fill_->IsSelfActive(); }
    QPointF AnchoredPosition() const { return Object()->AnchoredPosition(); }

private:
    scene::SceneObject* outline_ = nullptr;
    scene::SceneObject* fill_ = nullptr;
};

}  // namespace varnholm
