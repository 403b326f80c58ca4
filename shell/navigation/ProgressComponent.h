#pragma once

#include <QString>

namespace varnholm {

namespace scene {
class SceneObject;
}

/// A new loading view (its `ProgressView` sits on the returned object), built from the shared
/// loading-view template under `parent` at scale 1 and at the parent's origin; the caller places
/// it. Null, with the reason in `error`, when `parent` is in no scene or the template fails.
scene::SceneObject* ProgressComponent(scene::SceneObject* parent, QString* error = nullptr);

}  // namespace varnholm
