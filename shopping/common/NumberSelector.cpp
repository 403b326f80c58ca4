/*
 * Button taps run Decrease and Increase, which change the model, redraw through Refresh and then
 * emit the tap. Every change to the value or to the permission to increase ends in Refresh, which
 * keeps the text and both button states in step with the model.
 */
#include "shopping/common/NumberSelector.h"

namespace varnholm::shopping {

void NumberSelector::OnCreated() {
    minusButton_->Clicked().Subscribe(life_, [this](const rx::Unit&) { Decrease(); });
    plusButton_->Clicked().Subscribe(life_, [this](const rx::Unit&) { Increase(); });
    Refresh();
}

void NumberSelector::Init(int minValue, int maxValue) {
    model_.Init(minValue, minValue, maxValue);
    // A new subject replaces the old one, so callers must subscribe to Tapped again after Init.
    tapped_ = std::make_shared<rx::Subject<rx::Unit>>();
    Refresh();
}

rx::Observable<int> NumberSelector::CurrentNumber() const {
    return model_.CurrentNumber().AsObservable();
}

void NumberSelector::Clear() {
    model_.Clear();
    Refresh();
}

void NumberSelector::ResetCurrentNumber() {
    model_.ResetCurrentNumber();
    Refresh();
}

void NumberSelector::SetIncreaseInteractable(bool interactable) {
    increaseAllowed_ = interactable;
    Refresh();
}

void NumberSelector::Increase() {
    // Tested here as well as in Refresh, since Increase is public and can be called without the
    // button.
    if (!increaseAllowed_ || !model_.LessThanMaximum()) {
        return;
    }
    model_.Increase();
    Refresh();
    const auto tapped = tapped_;  // a handler may start the selector again
    tapped->OnNext(rx::Unit{});
}

void NumberSelector::Decrease() {
    if (!model_.MoreThanMinimum()) {
        return;
    }
    model_.Decrease();
    Refresh();
    // The local copy keeps the subject alive through OnNext even if a handler calls Init, which
    // replaces tapped_.
    const auto tapped = tapped_;
    tapped->OnNext(rx::Unit{});
}

void NumberSelector::Refresh() {
    if (valueText_) {
        valueText_->SetText(QString::number(model_.Value()));
    }
    if (minusButton_) {
        minusButton_->SetInteractable(model_.MoreThanMinimum());
    }
    if (plusButton_) {
        plusButton_->SetInteractable(increaseAllowed_ && model_.LessThanMaximum());
    }
}

}  // namespace varnholm::shopping
