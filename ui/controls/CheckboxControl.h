/*
 * Shows a tick box with its text and an optional link, and keeps the tick in step with
 * `IsChecked`. The view model's value sets the toggle only when the two differ, and the toggle
 * writes back only between `OnShown` and `OnHidden`. Layout changes go through two helpers, one
 * for the box's column and one for the row of text and link.
 */
#pragma once

#include "ui/controls/CheckboxControlViewModel.h"

#include "shell/binding/CustomControl.h"
#include "shell/localisation/LocalizedTextLabel.h"

#include "platform/layout/LayoutElement.h"
#include "platform/layout/StackLayoutGroup.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/TextElement.h"
#include "platform/widgets/Toggle.h"

namespace varnholm {

/// A checkbox: a box that a tap ticks, its text beside it, and an optional link after the text.
class CheckboxControl : public CustomControl<CheckboxControlViewModel> {
    Q_OBJECT
    Q_PROPERTY(varnholm::scene::SceneObject* controlRect MEMBER controlRect_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::Toggle* toggle MEMBER toggle_ REQUIRED)
    Q_PROPERTY(varnholm::layout::LayoutElement* boxElement MEMBER boxElement_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::Graphic* boxBorder MEMBER boxBorder_ REQUIRED)
    Q_PROPERTY(varnholm::LocalizedTextLabel* text MEMBER text_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* linkText MEMBER linkText_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* linkButton MEMBER linkButton_ REQUIRED)
    Q_PROPERTY(varnholm::layout::LayoutElement* textAreaElement MEMBER textAreaElement_ REQUIRED)
    Q_PROPERTY(varnholm::layout::HorizontalLayoutGroup* textRow MEMBER textRow_ REQUIRED)

protected:
    // Reads the text area's width on the first binding only, before `ApplyBoxWidth` can change it.
    // Read again later, it could already include a hidden box's width, and the area would grow
    // with each binding.
    void SetBindingsOverride(rx::CompositeDisposable& bindings) override;
    void OnShown() override;
    void OnHidden() override;

private:
    // A hidden box gives its width to the text: with a text area of 200 and a width of 54, the
    // area becomes 254. Shown, a 24-unit box gets a column of min(54, 24 + 12) = 36 and the area
    // goes back to 200.
    void ApplyBoxWidth(float width, bool hidden);
    // Changes only the horizontal anchors and pivot and keeps the vertical ones. Right, for
    // example, puts both anchors and the pivot at 1.
    void ApplyContentAlignment(HorizontalAlignment alignment);

    scene::SceneObject* controlRect_ = nullptr;
    widgets::Toggle* toggle_ = nullptr;
    layout::LayoutElement* boxElement_ = nullptr;
    widgets::Graphic* boxBorder_ = nullptr;
    LocalizedTextLabel* text_ = nullptr;
    widgets::TextElement* linkText_ = nullptr;
    widgets::Button* linkButton_ = nullptr;
    layout::LayoutElement* textAreaElement_ = nullptr;
    layout::HorizontalLayoutGroup* textRow_ = nullptr;
    /// The text area's own preferred width, before a hidden box lends it its width.
    double textAreaWidth_ = -1;
    rx::CompositeDisposable toggleWatch_;
};

}  // namespace varnholm
