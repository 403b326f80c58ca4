/*
 * Maps view-model types to controls and templates, and builds a bound control from a view model.
 * AddMapping fills two maps under the same key, and Instantiate reads them: it loads the template,
 * finds or makes the control, then hands over the view model. Mappings and the template source
 * must be set before the first Instantiate.
 */
#include "shell/binding/ViewFactory.h"

#include "platform/scene/Templates.h"
#include "platform/text/Format.h"

#include <stdexcept>

namespace varnholm {

void ViewFactory::AddMapping(std::type_index viewModelType, std::type_index controlType, ControlMaker makeControl,
                             QString templatePath) {
    // Checked before either map is touched, so a duplicate throws and leaves the registry as it
    // was.
    if (controls_by_type_.contains(viewModelType) || templates_by_type_.contains(viewModelType)) {
        throw std::invalid_argument(
            text::Format("A mapping for {0} already exists.", FullTypeName(viewModelType)).toStdString());
    }
    if (templatePath.trimmed().isEmpty()) {
        // For ButtonControl this gives "controls/ButtonControl".
        templatePath = QString::fromLatin1(ControlTemplatesFolder) + ShortTypeName(controlType);
    }
    controls_by_type_.emplace(viewModelType, ControlEntry{controlType, std::move(makeControl)});
    templates_by_type_.emplace(viewModelType, std::move(templatePath));
}

std::optional<QString> ViewFactory::TemplatePath(std::type_index viewModelType) const {
    const auto found = templates_by_type_.find(viewModelType);
    return found == templates_by_type_.end() ? std::nullopt : std::optional(found->second);
}

std::vector<std::pair<std::type_index, QString>> ViewFactory::Mappings() const {
    return {templates_by_type_.begin(), templates_by_type_.end()};
}

scene::SceneObject* ViewFactory::Instantiate(const ViewModelPtr& viewModel, scene::SceneObject* parent) {
    if (!viewModel) {
        throw std::invalid_argument("ViewFactory Instantiate: no view model");
    }
    // Dereferencing a polymorphic object makes typeid report its run-time type, not
    // ICustomControlViewModel.
    const std::type_index type(typeid(*viewModel));
    const auto path = TemplatePath(type);
    if (!path) {
        throw std::invalid_argument(
            text::Format("{0}: no template mapping was found. Was it registered in the ViewFactory?",
                         FullTypeName(type))
                .toStdString());
    }
    QString error;
    scene::SceneObject* object = templates_ ? templates_->Instantiate(*path, parent, &error) : nullptr;
    if (!object) {
        throw std::invalid_argument(
            text::Format("{0}: could not load the template {1}: {2}", FullTypeName(type), *path, error).toStdString());
    }
    // A control already in the template is used as it is; the registered maker runs just when
    // there is none. The lookup by type cannot miss, because AddMapping fills both maps.
    ICustomControl* control = FindCustomControl(*object);
    if (!control) {
        const ControlEntry& entry = controls_by_type_.at(type);
        control = entry.make(object);
        if (!control) {
            object->Destroy();
            throw std::runtime_error(
                text::Format("Could not instantiate control of type {0} as component.", FullTypeName(entry.type))
                    .toStdString());
        }
        control->BindTo(object);
    }
    try {
        control->SetUntypedViewModel(viewModel);
    } catch (...) {
        // Removes the half-built object from the parent before the caller sees the exception.
        object->Destroy();
        throw;
    }
    return object;
}

}  // namespace varnholm
