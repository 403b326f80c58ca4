#pragma once

#include "platform/scene/Component.h"

#include <QMetaObject>
#include <QPointer>

namespace varnholm::scene {
class SceneObject;
}

namespace varnholm {

/// Gives its own rectangle the size of another one: of `object` when set, else of its first child.
/// While its own object has no children nothing is followed.
class ResizeTo : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(bool resizeToChild MEMBER resizeToChild_)
    Q_PROPERTY(varnholm::scene::SceneObject* object MEMBER object_)

public:
    /// Sets its own rectangle's size.
    void Resize(QPointF size);
    /// Stops following for good, as if the component had been taken off its object.
    void Remove();

protected:
    void OnCreated() override;
    void OnChildrenChanged() override;
    void OnDestroying() override;

private:
    void Follow();

    bool resizeToChild_ = false;
    QPointer<scene::SceneObject> object_;
    QPointer<scene::SceneObject> usedObject_;
    QMetaObject::Connection sizingSubscription_;
    bool running_ = false;
};

}  // namespace varnholm
