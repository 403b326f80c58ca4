#include "ui/controls/CardControl.h"

#include "shell/binding/ViewFactory.h"
#include "shell/navigation/ViewManager.h"

#include "platform/rx/CombineLatest.h"
#include "platform/rx/DistinctUntilChanged.h"
#include "platform/rx/Skip.h"

#include <algorithm>

namespace varnholm {

void CardControl::OnViewModelChanged(const std::shared_ptr<CardVM>&, const std::shared_ptr<CardVM>& newValue) {
    // The content control is built once per view model and stays.
    if (!newValue || !newValue->Content) {
        return;
    }
    if (const auto manager = ViewManager::Instance()) {
        manager->ViewFactory().Instantiate(newValue->Content, content_);
    }
}

void CardControl::StopFollowingContent() {
    if (thisResizer_) {
        thisResizer_->Remove();
    }
}

void CardControl::SetBindingsOverride(rx::CompositeDisposable& bindings) {
    CardVM& vm = *ViewModel();
    vm.ExpandHeight.Subscribe(bindings, [this](const bool& expand) {
        if (!expand) {
            StopFollowingContent();
        }
        contentResizer_->ExpandHeight = expand;
        contentResizer_->Refresh();
        // Expanding, the content keeps its own height, centred; otherwise it fills the card.
        const double min = expand ? 0.5 : 0;
        const double max = expand ? 0.5 : 1;
        contentRect_->SetAnchors({contentRect_->AnchorMin().x(), min}, {contentRect_->AnchorMax().x(), max});
        if (!expand) {
            contentRect_->SetSizeDelta({contentRect_->SizeDelta().x(), 0});
        }
    });
    vm.ExpandWidth.Subscribe(bindings, [this](const bool& expand) {
        if (!expand) {
            StopFollowingContent();
            contentLayout_->SetChildForceExpandWidth(true);
            contentLayout_->SetChildControlWidth(true);
        }
        contentResizer_->ExpandWidth = expand;
        contentResizer_->Refresh();
        const double min = expand ? 0.5 : 0;
        const double max = expand ? 0.5 : 1;
        contentRect_->SetAnchors({min, contentRect_->AnchorMin().y()}, {max, contentRect_->AnchorMax().y()});
        if (!expand) {
            contentRect_->SetSizeDelta({0, contentRect_->SizeDelta().y()});
        }
    });
    vm.IsClickable.Subscribe(bindings, [this](const bool& clickable) { selectionToggle_->SetInteractable(clickable); });
    bindings.Add(
        (rx::CombineLatest(vm.IsSelected.AsObservable(), vm.IsDeselectable.AsObservable()) | rx::DistinctUntilChanged())
            .Subscribe([this](const std::tuple<bool, bool>& value) {
                const auto [selected, deselectable] = value;
                selectionToggle_->SetIsOn(selected);
                if (selected && deselectable) {
                    selectionToggle_->SetInteractable(false);
                } else if (!selected && ViewModel()->IsClickable.Value()) {
                    selectionToggle_->SetInteractable(true);
                }
            }));
    bindings.Add((vm.IsSelectionEnabled.AsObservable() | rx::DistinctUntilChanged()).Subscribe([this](const bool& on) {
        isSelectionEnabledSubscription_.Dispose();
        CardVM& model = *ViewModel();
        selectionBorder_->Object()->SetActive(on);
        if (!on) {
            model.IsSelected.SetValue(false);
            return;
        }
        std::weak_ptr<CardVM> weak = ViewModel();
        isSelectionEnabledSubscription_ =
            (selectionToggle_->ValueChanged() | rx::DistinctUntilChanged()).Subscribe([weak](const bool& isOn) {
                if (const auto alive = weak.lock()) {
                    alive->IsSelected.SetValue(isOn);
                }
            });
    }));
    // The card is as high as its content's layout asks, announced by the layout, not polled.
    disconnect(heightWatch_);
    heightWatch_ = connect(contentRect_, &scene::SceneObject::rectChanged, this, &CardControl::UpdateHeight);
    UpdateHeight();
}

void CardControl::UpdateHeight() {
    // A content that follows its children is as high as its layout asks (its fitter has sized it);
    // one that fills the card must not feed the card's own height back into it.
    const auto& vm = ViewModel();
    const bool follows = vm && vm->ExpandHeight.Value();
    const double height = follows ? std::max(contentLayout_->PreferredHeight(), contentRect_->Size().y())
                                  : contentLayout_->PreferredHeight();
    if (height == lastHeight_) {
        return;
    }
    lastHeight_ = height;
    layoutElement_->SetPreferredHeight(height);
    layoutElement_->SetMinHeight(height);
}

void CardControl::OnShown() {
    // A change of the toggle, a tap or a selection set from code, runs the card's action.
    (selectionToggle_->ValueChanged() | rx::DistinctUntilChanged()).Subscribe(toggleWatch_, [this](const bool&) {
        const auto& vm = ViewModel();
        if (vm && vm->IsClickable.Value() && vm->CardClicked) {
            const auto action = vm->CardClicked;
            action();
        }
    });
}

void CardControl::OnHidden() {
    toggleWatch_.Clear();
}

void CardControl::OnDestroying() {
    isSelectionEnabledSubscription_.Dispose();
    disconnect(heightWatch_);
    CustomControl::OnDestroying();
}

}  // namespace varnholm
