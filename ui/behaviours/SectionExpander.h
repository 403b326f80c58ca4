#pragma once

#include "platform/rx/Disposable.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/TextElement.h"

namespace varnholm {

/// A see-more section: its button opens and closes a description, turning its arrow and its label.
/// Each time it is shown again it starts closed, its flag with its look, so the next tap opens it.
class SectionExpander : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::Button* expandButton MEMBER expandButton_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* arrow MEMBER arrow_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* seeMoreText MEMBER seeMoreText_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* descriptionText MEMBER descriptionText_ REQUIRED)
    Q_PROPERTY(double animationTime MEMBER animationTime_)

public:
    void ToggleContent();
    bool IsExpanded() const { return expanded_; }

protected:
    void OnShown() override;
    void OnHidden() override;

private:
    void ResetLook();
    void Animate(double targetHeight, double targetAlpha, double arrowScale);

    widgets::Button* expandButton_ = nullptr;
    scene::SceneObject* arrow_ = nullptr;
    widgets::TextElement* seeMoreText_ = nullptr;
    widgets::TextElement* descriptionText_ = nullptr;
    double animationTime_ = 0.3;
    bool expanded_ = false;
    rx::CompositeDisposable clicks_;
    rx::Disposable animation_;
};

}  // namespace varnholm
