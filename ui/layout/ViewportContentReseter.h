#pragma once

#include "platform/scene/Component.h"

#include <QPointF>
#include <QPointer>

namespace varnholm::scene {
class SceneObject;
}

namespace varnholm {

/// Puts a scroll view's content back at its start position whenever the view is hidden.
class ViewportContentReseter : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(varnholm::scene::SceneObject* content MEMBER content_ REQUIRED)

protected:
    void OnStarted() override;
    void OnHidden() override;

private:
    QPointer<scene::SceneObject> content_;
    QPointF defaultPosition_;
    bool remembered_ = false;
};

}  // namespace varnholm
