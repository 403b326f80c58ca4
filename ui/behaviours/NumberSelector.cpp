/*
 * Connects the two buttons and the number text to the model, which holds the value and enforces
 * the bounds.
 */
#include "ui/behaviours/NumberSelector.h"

namespace varnholm {

void NumberSelector::Init(int initialValue, int minValue, int maxValue) {
    minimum_ = minValue;
    maximum_ = maxValue;
    // Without this, a second Init would leave the old click handlers in place and one tap would
    // count twice.
    wiring_.Clear();
    model_.Init(initialValue, minValue, maxValue);
    numberText_->SetText(QString::number(minValue));
    decreaseButton_->Clicked().Subscribe(wiring_, [this](const rx::Unit&) { model_.Decrease(); });
    increaseButton_->Clicked().Subscribe(wiring_, [this](const rx::Unit&) { model_.Increase(); });
    // The model's Init creates a new property, so subscribing has to come after it.
    model_.CurrentNumber().Subscribe(wiring_, [this](const int& value) {
        numberText_->SetText(QString::number(value));
        decreaseButton_->SetInteractable(model_.MoreThanMinimum());
        increaseButton_->SetInteractable(model_.LessThanMaximum());
    });
}

// Lasts until the next value change, which sets both buttons by the bounds alone.
void NumberSelector::SetDecreaseInteractable(bool interactable) {
    decreaseButton_->SetInteractable(interactable && model_.MoreThanMinimum());
}

void NumberSelector::SetIncreaseInteractable(bool interactable) {
    increaseButton_->SetInteractable(interactable && model_.LessThanMaximum());
}

}  // namespace varnholm
