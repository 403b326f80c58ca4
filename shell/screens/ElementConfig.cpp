/*
 * Creates scene objects from a configuration's template and hands the configuration to the new
 * object. Instantiate asks the shared cache for the template record by path, or calls LoadTemplate
 * directly when no app is running. A missing template is logged and gives null.
 */
#include "shell/screens/ElementConfig.h"

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Templates.h"
#include "shell/util/ManagerRegistry.h"

namespace varnholm {
namespace {

// The cache lives with the running app; with none, every instantiation looks its template up.
std::shared_ptr<ElementConfig::TemplateCache> Cache() {
    ManagerRegistry* registry = ManagerRegistry::Current();
    return registry ? registry->Get<ElementConfig::TemplateCache>() : nullptr;
}

}  // namespace

// A missing template still yields a record, with exists set to false, so callers must check that
// flag as well as the pointer.
std::shared_ptr<const ElementConfig::Template> ElementConfig::LoadTemplate(scene::SceneObject& parent) const {
    auto loaded = std::make_shared<Template>();
    loaded->path = TemplatePath();
    scene::Scene* scene = parent.GetScene();
    loaded->exists = scene && scene->GetTemplates().Exists(loaded->path);
    return loaded;
}

scene::SceneObject* ElementConfig::Instantiate(scene::SceneObject* parent) {
    if (!parent || !parent->GetScene()) {
        return nullptr;
    }
    const auto cache = Cache();
    const std::shared_ptr<const Template> loaded =
        cache ? cache->GetOrAdd(TemplatePath(), [this, parent] { return LoadTemplate(*parent); })
              : LoadTemplate(*parent);
    if (!loaded || !loaded->exists) {
        Debug::LogErrorFormat(QStringLiteral("ElementConfig Instantiate: no template at {0}"), {TemplatePath()});
        return nullptr;
    }
    scene::SceneObject* object = parent->GetScene()->GetTemplates().Instantiate(loaded->path, parent);
    if (!object) {
        return nullptr;
    }
    for (scene::Component* component : object->Components()) {
        if (auto* element = dynamic_cast<IConfigurableElement*>(component)) {
            // Only the first configurable component receives the configuration. shared_from_this()
            // requires this object to be owned by a shared_ptr, as those made by Config::Load are.
            element->Init(shared_from_this());
            break;
        }
    }
    return object;
}

rx::Disposable ElementConfig::InstantiationContext() {
    const auto cache = Cache();
    if (!cache) {
        return {};
    }
    cache->RegisterUsage();
    // The handle holds the cache weakly, so it does not prolong the cache's life and does nothing
    // once the cache is gone.
    return rx::Disposable([weak = std::weak_ptr(cache)] {
        if (const auto open = weak.lock()) {
            open->UnregisterUsage();
        }
    });
}

}  // namespace varnholm
