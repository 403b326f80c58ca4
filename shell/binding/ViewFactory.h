#pragma once

#include "shell/binding/CustomControl.h"
#include "shell/binding/TypeName.h"

#include <QString>

#include <functional>
#include <map>
#include <typeindex>

namespace varnholm::scene {
class Templates;
}

namespace varnholm {

/// The registry from view-model type to control type and template, and the builder of the control
/// for any registered view model. Keyed by the view model's exact run-time type: a base type's
/// registration does not serve a derived type. Main thread only.
class ViewFactory {
public:
    static constexpr const char* ControlTemplatesFolder = "controls/";
    static constexpr const char* ScreenTemplatesFolder = "screens/";
    static constexpr const char* CustomPresenterTemplate = "screens/CustomPresenter";

    using ControlMaker = std::function<ICustomControl*(scene::SceneObject*)>;

    void SetTemplates(scene::Templates* templates) { templates_ = templates; }

    /// Registers one mapping; a blank path means the control templates folder and the control's name.
    void AddMapping(std::type_index viewModelType, std::type_index controlType, ControlMaker makeControl,
                    QString templatePath = {});

    template <class TViewModel, class TControl>
    void AddMapping(QString templatePath = {}) {
        AddMapping(
            typeid(TViewModel), typeid(TControl),
            [](scene::SceneObject* object) -> ICustomControl* { return object->AddComponent<TControl>(); },
            std::move(templatePath));
    }

    bool HasMapping(std::type_index viewModelType) const { return templates_by_type_.contains(viewModelType); }
    std::optional<QString> TemplatePath(std::type_index viewModelType) const;
    /// Every registered view-model type with its template path, in type order.
    std::vector<std::pair<std::type_index, QString>> Mappings() const;

    /// Builds, binds and returns the control of `viewModel` under `parent`; failures throw.
    scene::SceneObject* Instantiate(const ViewModelPtr& viewModel, scene::SceneObject* parent);

private:
    struct ControlEntry {
        std::type_index type;
        ControlMaker make;
    };
    scene::Templates* templates_ = nullptr;
    std::map<std::type_index, ControlEntry> controls_by_type_;
    std::map<std::type_index, QString> templates_by_type_;
};

}  // namespace varnholm
