/*
 * Binds the footer to its view model: one subscription hosts the current button, the other fills
 * the two sides from the left/right content. The inner subscriptions made when content arrives go
 * into the same bindings as the outer ones and end with them.
 */
#include "shopping/common/ShoppingFooterControl.h"

#include "platform/scene/SceneObject.h"
#include "ui/controls/ShoppingLeftRightFooterVM.h"

namespace varnholm::shopping {

void ShoppingFooterControl::SetBindingsOverride(rx::CompositeDisposable& bindings) {
    const auto& model = ViewModel();
    model->ButtonVM.AsObservable().Subscribe(bindings, [this](const std::shared_ptr<ButtonControlViewModel>& button) {
        buttonHost_->SetViewModel(button);
        // The button takes the place the footer keeps for it.
        if (scene::SceneObject* hosted = buttonHost_->HostedObject()) {
            hosted->FillParent();
        }
    });
    // The inner subscriptions use bindings by reference, so it must outlive this one.
    model->LeftRightVM.AsObservable().Subscribe(bindings, [this, &bindings](const ViewModelPtr& content) {
        // Null content or content of another type casts to null, which hides both sides.
        const auto sides = std::dynamic_pointer_cast<ShoppingLeftRightFooterVM>(content);
        leftSide_->SetActive(sides != nullptr);
        rightSide_->SetActive(sides != nullptr);
        if (!sides) {
            return;
        }
        const auto show = [](widgets::TextElement* text) {
            // A missing value clears the label instead of leaving the previous text.
            return [text](const std::optional<QString>& value) { text->SetText(value.value_or(QString())); };
        };
        // Bound after both sides were activated above, so that the model's flags can switch either
        // one off again.
        sides->LeftEnabled.AsObservable().Subscribe(bindings, [this](bool on) { leftSide_->SetActive(on); });
        sides->RightEnabled.AsObservable().Subscribe(bindings, [this](bool on) { rightSide_->SetActive(on); });
        sides->LeftAmountText.AsObservable().Subscribe(bindings, show(amountText_));
        sides->LeftTypeText.AsObservable().Subscribe(bindings, show(typeText_));
        sides->PriceText.AsObservable().Subscribe(bindings, show(priceText_));
    });
}

}  // namespace varnholm::shopping
