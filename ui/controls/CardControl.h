/*
 * Hosts one content in a card, takes the card's height from that content and ties a toggle to the
 * view model's selection. `IsSelected` sets the toggle, and the toggle writes back to `IsSelected`
 * only while selection is enabled. The card's action hangs on the toggle's changes, and only
 * between `OnShown` and `OnHidden`.
 */
#pragma once

#include "ui/controls/CardVM.h"
#include "ui/layout/ResizeTo.h"
#include "ui/layout/ResizeToChildren.h"

#include "shell/binding/CustomControl.h"

#include "platform/layout/LayoutElement.h"
#include "platform/layout/StackLayoutGroup.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/Toggle.h"

namespace varnholm {

/// A white card around one content. A tap anywhere the content does not take itself reaches the
/// toggle beneath it: it runs the card's action and, while selection is on, selects the card.
class CardControl : public CustomControl<CardVM> {
    Q_OBJECT
    Q_PROPERTY(varnholm::scene::SceneObject* content MEMBER content_ REQUIRED)
    Q_PROPERTY(varnholm::ResizeTo* thisResizer MEMBER thisResizer_)
    Q_PROPERTY(varnholm::ResizeToChildren* contentResizer MEMBER contentResizer_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* contentRect MEMBER contentRect_ REQUIRED)
    Q_PROPERTY(varnholm::layout::VerticalLayoutGroup* contentLayout MEMBER contentLayout_ REQUIRED)
    Q_PROPERTY(varnholm::layout::LayoutElement* layoutElement MEMBER layoutElement_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::Toggle* selectionToggle MEMBER selectionToggle_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::Picture* selectionBorder MEMBER selectionBorder_ REQUIRED)

protected:
    // Builds the new view model's content under `content_`; without a view model, a content or a
    // view manager it does nothing.
    void OnViewModelChanged(const std::shared_ptr<CardVM>& oldValue, const std::shared_ptr<CardVM>& newValue) override;
    void SetBindingsOverride(rx::CompositeDisposable& bindings) override;
    void OnShown() override;
    void OnHidden() override;
    void OnDestroying() override;

private:
    void StopFollowingContent();
    // Sets both the preferred and the minimum height. With `ExpandHeight`, a layout asking for 80
    // in a rect 96 high gives 96; without it, the result is 80. An unchanged height returns early,
    // which stops a resize caused by this method from going round again.
    void UpdateHeight();

    scene::SceneObject* content_ = nullptr;
    ResizeTo* thisResizer_ = nullptr;
    ResizeToChildren* contentResizer_ = nullptr;
    scene::SceneObject* contentRect_ = nullptr;
    layout::VerticalLayoutGroup* contentLayout_ = nullptr;
    layout::LayoutElement* layoutElement_ = nullptr;
    widgets::Toggle* selectionToggle_ = nullptr;
    widgets::Picture* selectionBorder_ = nullptr;
    // Carries the toggle's value to `IsSelected`. It is disposed before each switch of
    // `IsSelectionEnabled`, so two never run together.
    rx::Disposable isSelectionEnabledSubscription_;
    rx::CompositeDisposable toggleWatch_;
    QMetaObject::Connection heightWatch_;
    // Starts below any real height, so the first `UpdateHeight` writes its result even when that
    // is 0.
    double lastHeight_ = -1;
};

}  // namespace varnholm
