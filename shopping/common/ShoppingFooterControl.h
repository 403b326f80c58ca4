#pragma once

#include "platform/widgets/TextElement.h"
#include "shell/binding/ContentHostControl.h"
#include "shell/binding/CustomControl.h"
#include "ui/controls/SideContentButtonVM.h"

namespace varnholm::shopping {

/// The shopping footer: a count and what is counted on the left, the price beside it and the
/// footer's button on the right. Each side shows only while its model enables it.
class ShoppingFooterControl : public CustomControl<SideContentButtonVM> {
    Q_OBJECT
    Q_PROPERTY(varnholm::scene::SceneObject* leftSide MEMBER leftSide_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* amountText MEMBER amountText_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* typeText MEMBER typeText_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* rightSide MEMBER rightSide_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* priceText MEMBER priceText_ REQUIRED)
    Q_PROPERTY(varnholm::ContentHostControl* buttonHost MEMBER buttonHost_ REQUIRED)

protected:
    void SetBindingsOverride(rx::CompositeDisposable& bindings) override;

private:
    scene::SceneObject* leftSide_ = nullptr;
    widgets::TextElement* amountText_ = nullptr;
    widgets::TextElement* typeText_ = nullptr;
    scene::SceneObject* rightSide_ = nullptr;
    widgets::TextElement* priceText_ = nullptr;
    ContentHostControl* buttonHost_ = nullptr;
};

}  // namespace varnholm::shopping
