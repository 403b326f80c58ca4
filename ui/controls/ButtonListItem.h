/*
 * Shows a row's text and arrow from its view model and runs the row's action on a tap. Text and
 * arrow follow the bound view model, while the tap is subscribed at creation and looks up the view
 * model only when it comes.
 */
#pragma once

#include "ui/controls/ButtonListItemVM.h"

#include "shell/binding/CustomControl.h"

#include "platform/widgets/Button.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/TextElement.h"

namespace varnholm {

/// A tappable list row: its text and, when asked, an arrow at the right.
class ButtonListItem : public CustomControl<ButtonListItemVM> {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::Button* buttonComponent MEMBER buttonComponent_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* text MEMBER text_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::Graphic* arrow MEMBER arrow_ REQUIRED)

protected:
    void SetBindingsOverride(rx::CompositeDisposable& bindings) override;
    void OnCreated() override;

private:
    widgets::Button* buttonComponent_ = nullptr;
    widgets::TextElement* text_ = nullptr;
    widgets::Graphic* arrow_ = nullptr;
    // Kept apart from the `bindings` passed to `SetBindingsOverride`, so that ending a binding
    // does not end the tap.
    rx::CompositeDisposable taps_;
};

}  // namespace varnholm
