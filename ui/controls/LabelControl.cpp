/*
 * Connects a label's view model to its widgets. The subscriptions written here push text margins,
 * colour, fit modes and size from the view model to the text element, the colour helper, the size
 * fitter and the control's rect, and they are all held by the `bindings` passed in.
 */
#include "ui/controls/LabelControl.h"

#include "ui/controls/ControlTexts.h"
#include "ui/styles/ColorDefinitionHelper.h"

#include "shell/binding/UIViewExtensions.h"

#include "platform/layout/LayoutElement.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/TextElement.h"

namespace varnholm {

void LabelControl::SetBindingsOverride(rx::CompositeDisposable& bindings) {
    LabelControlViewModel& vm = *ViewModel();
    UIViewExtensions::BindAllIUIViewModelProperties(vm, controlRect_, bindings);
    ControlTexts::BindTextElement(vm, text_, bindings);
    // The target is set before the colour subscription, so a name that arrives while subscribing
    // already has a text to paint.
    colorHelper_->SetTarget(text_);
    vm.ColorName.Subscribe(bindings, [this](const ColorName& name) { colorHelper_->SetColorName(name); });
    vm.HorizontalFitMode().Subscribe(bindings, [this](const FitMode& mode) {
        // The cast goes through int, so both FitMode enums must give the same mode the same
        // number.
        sizeFitter_->SetHorizontalFit(static_cast<layout::ContentSizeFitter::FitMode>(static_cast<int>(mode)));
    });
    vm.VerticalFitMode().Subscribe(bindings, [this](const FitMode& mode) {
        sizeFitter_->SetVerticalFit(static_cast<layout::ContentSizeFitter::FitMode>(static_cast<int>(mode)));
    });
    // The label shows its own margins, not the text base's.
    vm.Margins.Subscribe(bindings,
                         [this](const QVector4D& m) { text_->SetMargins(QMarginsF(m.x(), m.y(), m.z(), m.w())); });
    vm.SizeDelta.Subscribe(
        bindings, [this](const QSizeF& size) { controlRect_->SetSizeDelta(QPointF(size.width(), size.height())); });
}

}  // namespace varnholm
