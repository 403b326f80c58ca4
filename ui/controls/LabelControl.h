/*
 * Declares the control that joins a label view model to four objects handed in as required
 * properties. The binding code uses all four pointers without testing them, so they must be set
 * before it runs.
 */
#pragma once

#include "ui/controls/LabelControlViewModel.h"

#include "ui/styles/ColorDefinitionHelper.h"

#include "shell/binding/CustomControl.h"

#include "platform/layout/LayoutElement.h"
#include "platform/widgets/TextElement.h"

namespace varnholm {

/// A text label painted with a palette colour and sized by its fit modes.
class LabelControl : public CustomControl<LabelControlViewModel> {
    Q_OBJECT
    Q_PROPERTY(varnholm::scene::SceneObject* controlRect MEMBER controlRect_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* text MEMBER text_ REQUIRED)
    Q_PROPERTY(varnholm::layout::ContentSizeFitter* sizeFitter MEMBER sizeFitter_ REQUIRED)
    Q_PROPERTY(varnholm::ColorDefinitionHelper* colorHelper MEMBER colorHelper_ REQUIRED)

protected:
    void SetBindingsOverride(rx::CompositeDisposable& bindings) override;

private:
    // Takes the general UI properties and the size delta, while the margins go to text_.
    scene::SceneObject* controlRect_ = nullptr;
    widgets::TextElement* text_ = nullptr;
    layout::ContentSizeFitter* sizeFitter_ = nullptr;
    // Paints text_, which the binding code gives it as its target.
    ColorDefinitionHelper* colorHelper_ = nullptr;
};

}  // namespace varnholm
