/*
 * Instantiates one shared template under a given parent and normalises its placement, passing
 * failures back as null instead of throwing.
 */
#include "shell/navigation/ProgressComponent.h"

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Templates.h"

namespace varnholm {

scene::SceneObject* ProgressComponent(scene::SceneObject* parent, QString* error) {
    scene::Scene* scene = parent ? parent->GetScene() : nullptr;
    if (!scene) {
        if (error) {
            *error = QStringLiteral("the loading view has no scene to go to");
        }
        return nullptr;
    }
    scene::SceneObject* view =
        scene->GetTemplates().Instantiate(QStringLiteral("controls/ProgressView"), parent, error);
    if (view) {
        // Overrides whatever scale and position the template itself carries, so the caller starts
        // from known values.
        view->SetLocalScale(QPointF(1, 1));
        view->SetAnchoredPosition(QPointF(0, 0));
    }
    return view;
}

}  // namespace varnholm
