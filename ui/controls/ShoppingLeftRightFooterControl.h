/*
 * Shows a footer's three texts and switches its two sides, each driven by one view model property.
 * The widgets come in as required properties and are used without a test, so they must be set
 * before binding.
 */
#pragma once

#include "ui/controls/ShoppingLeftRightFooterVM.h"

#include "shell/binding/CustomControl.h"

#include "platform/widgets/TextElement.h"

namespace varnholm {

/// The shopping footer: a count and the word for what is counted on the left, a price on the right.
class ShoppingLeftRightFooterControl : public CustomControl<ShoppingLeftRightFooterVM> {
    Q_OBJECT
    Q_PROPERTY(varnholm::scene::SceneObject* leftSide MEMBER leftSide_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* rightSide MEMBER rightSide_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* priceText MEMBER priceText_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* amountText MEMBER amountText_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* amountTypeText MEMBER amountTypeText_ REQUIRED)

protected:
    void SetBindingsOverride(rx::CompositeDisposable& bindings) override {
        ShoppingLeftRightFooterVM& vm = *ViewModel();
        // Builds the subscriber for one text element. The pointer is captured by value, since the
        // returned lambda outlives the parameter; the element itself must live as long as the
        // bindings.
        auto show = [](widgets::TextElement* target) {
            // An absent text is written as an empty one, so an earlier price or count does not
            // stay on screen.
            return [target](const std::optional<QString>& text) { target->SetText(text.value_or(QString())); };
        };
        vm.PriceText.Subscribe(bindings, show(priceText_));
        vm.LeftAmountText.Subscribe(bindings, show(amountText_));
        vm.LeftTypeText.Subscribe(bindings, show(amountTypeText_));
        // Switches the side's object only. The text subscriptions go on while a side is off, so
        // its texts are current when it is switched on again.
        vm.LeftEnabled.Subscribe(bindings, [this](const bool& on) { leftSide_->SetActive(on); });
        vm.RightEnabled.Subscribe(bindings, [this](const bool& on) { rightSide_->SetActive(on); });
    }

private:
    scene::SceneObject* leftSide_ = nullptr;
    scene::SceneObject* rightSide_ = nullptr;
    widgets::TextElement* priceText_ = nullptr;
    widgets::TextElement* amountText_ = nullptr;
    widgets::TextElement* amountTypeText_ = nullptr;
};

}  // namespace varnholm
