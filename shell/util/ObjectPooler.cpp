/*
 * Hands out children of a container, reusing free ones before it builds more from the template.
 * The taken list alone decides what is free, and Reset empties it.
 */
#include "shell/util/ObjectPooler.h"

#include "platform/scene/Scene.h"
#include "platform/scene/Templates.h"
#include "shell/util/Debug.h"

#include <algorithm>

namespace varnholm {

scene::SceneObject* ObjectPooler::Container() const {
    // Without a container set, the pooler's own object holds the rows.
    return container_ ? container_ : Object();
}

QList<scene::SceneObject*> ObjectPooler::Children() const {
    scene::SceneObject* container = Container();
    QList<scene::SceneObject*> alive;
    if (!container) {
        return alive;
    }
    for (scene::SceneObject* child : container->Children()) {
        // A destroyed child can still be listed under the container and must not be handed out.
        if (!child->IsDestroyed()) {
            alive.push_back(child);
        }
    }
    return alive;
}

scene::SceneObject* ObjectPooler::NextFree() {
    for (scene::SceneObject* child : Children()) {
        if (std::find(taken_.begin(), taken_.end(), child) == taken_.end()) {
            taken_.push_back(child);
            return child;
        }
    }
    scene::Scene* scene = GetScene();
    // Nothing can be built without a scene or a parent, so the caller gets null.
    if (!scene || !Container()) {
        return nullptr;
    }
    QString error;
    scene::SceneObject* made = scene->GetTemplates().Instantiate(templatePath_, Container(), &error);
    if (!made) {
        Debug::LogErrorFormat(QStringLiteral("ObjectPooler: the template {0} failed to load: {1}"),
                              {templatePath_, error});
        return nullptr;
    }
    made->SetActive(false);
    // The new child now sits under the container as well; unless marked taken, the next call would
    // hand it out again.
    taken_.push_back(made);
    return made;
}

}  // namespace varnholm
