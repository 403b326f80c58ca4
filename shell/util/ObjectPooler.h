#pragma once

#include "shell/util/IPoolable.h"

#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

#include <QString>

#include <vector>

namespace varnholm {

/// Rows made from one template under a container, handed out again after a reset instead of being
/// built for every load. An object handed out stays taken until the next reset.
class ObjectPooler : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(QString templatePath MEMBER templatePath_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* container MEMBER container_ REQUIRED)

public:
    /// Component T of a free pooled child, else of a new child made from the template (inactive).
    template <class T>
    T* GetNextObject() {
        scene::SceneObject* object = NextFree();
        return object ? object->GetComponent<T>() : nullptr;
    }

    /// Resets every child that has a T, deactivates it and frees all.
    template <class T>
    void Reset() {
        for (scene::SceneObject* child : Children()) {
            if (auto* item = child->GetComponent<T>()) {
                if (auto* poolable = dynamic_cast<IPoolable*>(item)) {
                    poolable->ResetObject();
                }
                child->SetActive(false);
            }
        }
        taken_.clear();
    }

    /// Every T under the container, inactive ones included, in child order.
    template <class T>
    std::vector<T*> GetAllObjects() const {
        std::vector<T*> all;
        for (scene::SceneObject* child : Children()) {
            if (auto* item = child->GetComponent<T>()) {
                all.push_back(item);
            }
        }
        return all;
    }

    scene::SceneObject* Container() const;

private:
    QList<scene::SceneObject*> Children() const;
    scene::SceneObject* NextFree();

    QString templatePath_;
    scene::SceneObject* container_ = nullptr;
    std::vector<scene::SceneObject*> taken_;
};

}  // namespace varnholm
