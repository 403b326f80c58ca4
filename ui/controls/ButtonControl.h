#pragma once

#include "ui/controls/ButtonControlViewModel.h"
#include "ui/controls/MultiHighlightButton.h"

#include "shell/binding/CustomControl.h"

#include "platform/layout/LayoutElement.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/TextElement.h"

namespace varnholm {

/// The text button: a background, a border and a text, each coloured by state, a disabled-click
/// area, and a preferred size that follows the text.
class ButtonControl : public CustomControl<ButtonControlViewModel> {
    Q_OBJECT
    Q_PROPERTY(varnholm::scene::SceneObject* controlRect MEMBER controlRect_ REQUIRED)
    Q_PROPERTY(varnholm::MultiHighlightButton* button MEMBER button_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* text MEMBER text_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::Picture* background MEMBER background_)
    Q_PROPERTY(varnholm::layout::LayoutElement* layoutElement MEMBER layoutElement_ REQUIRED)
    Q_PROPERTY(varnholm::layout::ContentSizeFitter* sizeFitter MEMBER sizeFitter_)

protected:
    void SetBindingsOverride(rx::CompositeDisposable& bindings) override;
    void OnShown() override;
    void OnHidden() override;
    void OnResized() override { PlaceText(); }

private:
    void BindText(ButtonControlViewModel& vm, rx::CompositeDisposable& bindings);
    void UpdatePreferredSize();
    /// A top-aligned text stands its top margin below the top edge, but never below the middle:
    /// a footer's margins suit a tall button, and a short one would show its text low.
    void PlaceText();

    scene::SceneObject* controlRect_ = nullptr;
    MultiHighlightButton* button_ = nullptr;
    widgets::TextElement* text_ = nullptr;
    widgets::Picture* background_ = nullptr;
    layout::LayoutElement* layoutElement_ = nullptr;
    layout::ContentSizeFitter* sizeFitter_ = nullptr;
    rx::CompositeDisposable taps_;
    QMetaObject::Connection textWatch_;
    /// How much less top margin the text has than its view model asks for.
    double raisedBy_ = 0;
};

}  // namespace varnholm
