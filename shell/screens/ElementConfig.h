#pragma once

#include "platform/rx/Disposable.h"
#include "platform/scene/Component.h"
#include "shell/screens/Config.h"
#include "shell/screens/PresenterConfig.h"
#include "shell/util/ObjectCacheContext.h"

namespace varnholm::scene {
class SceneObject;
}

namespace varnholm {

/// The configuration of a configurable element (a tile, a panel): its template under the templates
/// root is built under a parent and handed the configuration.
class ElementConfig : public Config, public std::enable_shared_from_this<ElementConfig> {
public:
    /// The template as loaded: its path, and whether it exists and compiles.
    struct Template {
        QString path;
        bool exists = false;
    };

    QString TemplatesFolder() const override { return {}; }

    /// Loads the element's template from TemplatePath.
    std::shared_ptr<const Template> LoadTemplate(scene::SceneObject& parent) const;
    /// Builds the template under `parent` and initialises its configurable element with this
    /// configuration; null when the template is missing. Inside an instantiation scope elements that
    /// share a template look it up once.
    scene::SceneObject* Instantiate(scene::SceneObject* parent);

    /// Opens a scope in which instantiations share one template cache; dispose it to close it.
    [[nodiscard]] static rx::Disposable InstantiationContext();

    using TemplateCache = ObjectCacheContext<const Template>;
};

/// An element that takes a configuration when it is built.
class IConfigurableElement {
public:
    virtual ~IConfigurableElement() = default;
    virtual void Init(const std::shared_ptr<ElementConfig>& config) = 0;
};

/// The base of element components set up by a configuration of type ConfigType.
template <class ConfigType>
class ConfigurableElement : public scene::Component, public IConfigurableElement {
public:
    /// Fails with InvalidConfigCast, before OnInit runs, for a configuration of another type.
    void Init(const std::shared_ptr<ElementConfig>& config) final {
        auto typed = std::dynamic_pointer_cast<ConfigType>(config);
        if (!typed) {
            throw InvalidConfigCast("ConfigurableElement: the configuration is not of the element's type");
        }
        OnInit(typed);
    }

protected:
    virtual void OnInit(const std::shared_ptr<ConfigType>& config) = 0;
};

}  // namespace varnholm
