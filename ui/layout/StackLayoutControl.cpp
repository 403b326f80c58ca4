/*
 * Mirrors a collection of view models as child objects and applies its layout values to a row or
 * column group and a fitter. Collection indexes are used directly as sibling indexes, so active
 * children must stay first and in collection order, with pooled ones behind them. Each collection
 * event also marks the parent's layout for rebuild. Layout values arrive as whole snapshots and go
 * through UpdateLayout.
 */
#include "ui/layout/StackLayoutControl.h"

#include "ui/layout/LayoutRules.h"

#include "shell/binding/UIViewExtensions.h"
#include "shell/binding/ViewFactory.h"
#include "shell/navigation/ViewManager.h"

#include "platform/layout/LayoutGroup.h"
#include "platform/layout/LayoutRebuilder.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TransformExtensions.h"

#include <algorithm>

namespace varnholm {

void StackLayoutControl::SetBindingsOverride(rx::CompositeDisposable& bindings) {
    StackLayoutViewModel& vm = *ViewModel();
    // The children are built before the subscriptions are made, so later events apply to objects
    // that already match the collection.
    ResetChildren();
    for (const ViewModelPtr& child : vm.Children.Items()) {
        AddChild(child);
    }
    UIViewExtensions::BindAllIUIViewModelProperties(vm, controlRect_, bindings);
    vm.Children.ObserveReset().Subscribe(bindings, [this](const rx::Unit&) {
        ResetChildren();
        // A reset may bring a whole new content, not only emptiness.
        for (const ViewModelPtr& child : ViewModel()->Children.Items()) {
            AddChild(child);
        }
        MarkParentLayoutForRebuild();
    });
    vm.Children.ObserveAdd().Subscribe(bindings, [this](const rx::CollectionAddEvent<ViewModelPtr>& added) {
        InsertChild(added.index, added.value);
        MarkParentLayoutForRebuild();
    });
    vm.Children.ObserveRemove().Subscribe(bindings, [this](const rx::CollectionRemoveEvent<ViewModelPtr>& removed) {
        RemoveChild(removed.index);
        MarkParentLayoutForRebuild();
    });
    vm.Children.ObserveReplace().Subscribe(bindings, [this](const rx::CollectionReplaceEvent<ViewModelPtr>& replaced) {
        // With pooling, the control just removed is the last in the pool, so InsertChild tries it
        // first and rebinds it to the new value.
        RemoveChild(replaced.index);
        InsertChild(replaced.index, replaced.newValue);
        MarkParentLayoutForRebuild();
    });
    vm.Children.ObserveMove().Subscribe(bindings, [this](const rx::CollectionMoveEvent<ViewModelPtr>& moved) {
        MoveChild(moved.oldIndex, moved.newIndex);
        MarkParentLayoutForRebuild();
    });
    // The property delivers its current snapshot on subscribing, so UpdateLayout also runs once
    // here, after the children have been added.
    vm.LayoutInformation().Subscribe(bindings, [this](const LayoutInformation& info) { UpdateLayout(info); });
}

void StackLayoutControl::ResetChildren() {
    scene::TransformExtensions::DestroyChildren(*Object());
    // The pooled controls were among those children: they must never be handed out again.
    pool_.clear();
}

scene::SceneObject* StackLayoutControl::AddChild(const ViewModelPtr& childVM) {
    const StackLayoutViewModel* vm = ViewModel().get();
    // Takes the most recently pooled object first. Entries whose object is gone or has no custom
    // control are dropped and the next is tried; when the pool runs out, or pooling is off, the
    // factory makes a new control.
    while (vm && vm->IsPooled.Value() && !pool_.empty()) {
        QPointer<scene::SceneObject> object = pool_.back();
        pool_.pop_back();
        ICustomControl* control = object ? FindCustomControl(*object) : nullptr;
        if (!control) {
            continue;
        }
        // Bound before activation, so the control is not active while it still has no view model.
        control->SetUntypedViewModel(childVM);
        object->SetActive(true);
        return object;
    }
    const auto manager = ViewManager::Instance();
    return manager ? manager->ViewFactory().Instantiate(childVM, Object()) : nullptr;
}

void StackLayoutControl::InsertChild(std::size_t index, const ViewModelPtr& childVM) {
    if (scene::SceneObject* object = AddChild(childVM)) {
        // A reused object sits behind the active ones and has to be moved: with A and B active and
        // P pooled, inserting at 1 turns A, B, P into A, P, B.
        object->SetSiblingIndex(static_cast<int>(index));
    }
}

void StackLayoutControl::RemoveChild(std::size_t index) {
    scene::SceneObject* object = GetChild(index);
    if (!object) {
        return;
    }
    // An object that cannot be rebound, or a layout without pooling, has no use for the old child,
    // so it is destroyed instead of stored.
    ICustomControl* control = FindCustomControl(*object);
    if (!control || !ViewModel() || !ViewModel()->IsPooled.Value()) {
        object->Destroy();
        return;
    }
    object->SetActive(false);
    // Keeps the sibling indexes of active children equal to their collection indexes: removing B
    // from A, B, C leaves A, C, B, with C now at 1.
    object->SetAsLastSibling();
    control->SetUntypedViewModel(nullptr);
    pool_.push_back(object);
}

void StackLayoutControl::MoveChild(std::size_t oldIndex, std::size_t newIndex) {
    if (scene::SceneObject* object = GetChild(oldIndex)) {
        object->SetSiblingIndex(static_cast<int>(newIndex));
    }
}

scene::SceneObject* StackLayoutControl::GetChild(std::size_t index) const {
    // The count includes pooled objects, so the bound is the number of objects, not of view
    // models. Past the end the result is null.
    return static_cast<int>(index) < Object()->ChildCount() ? Object()->Child(static_cast<int>(index)) : nullptr;
}

bool StackLayoutControl::InParentLayout() const {
    const scene::SceneObject* parent = Object()->Parent();
    if (!parent) {
        return false;
    }
    // A disabled group does not count as a parent layout.
    return std::any_of(parent->Components().begin(), parent->Components().end(), [](scene::Component* component) {
        return component->IsEnabled() && qobject_cast<layout::LayoutGroup*>(component);
    });
}

void StackLayoutControl::MarkParentLayoutForRebuild() {
    if (GetScene() && Object()->Parent()) {
        GetScene()->Layout().MarkForRebuild(Object()->Parent());
    }
}

void StackLayoutControl::UpdateLayout(const LayoutInformation& info) {
    const bool vertical = info.Orientation == StackLayoutOrientation::Vertical;
    // One group is enabled and the other disabled before the fitter is refreshed, because
    // ResizeToChildren reads direction, padding and spacing from the enabled one.
    column_->SetEnabled(vertical);
    row_->SetEnabled(!vertical);
    layout::HorizontalOrVerticalLayoutGroup* group =
        vertical ? static_cast<layout::HorizontalOrVerticalLayoutGroup*>(column_)
                 : static_cast<layout::HorizontalOrVerticalLayoutGroup*>(row_);
    group->SetPadding(scene::RectOffset{static_cast<double>(info.Padding.left), static_cast<double>(info.Padding.right),
                                        static_cast<double>(info.Padding.top),
                                        static_cast<double>(info.Padding.bottom)});
    group->SetSpacing(info.Spacing);
    // Converted by number, so Anchor and Alignment must give the same position the same value.
    group->SetChildAlignment(static_cast<layout::LayoutGroup::Alignment>(static_cast<int>(info.ChildAlignment)));
    const ChildSizing sizing =
        LayoutRules::Sizing(info.Orientation, info.ForceExpandChildWidth, info.ForceExpandChildHeight,
                            info.ForceControlChildWidth, info.ForceControlChildHeight);
    group->SetChildForceExpandWidth(sizing.expandWidth);
    group->SetChildControlWidth(sizing.controlWidth);
    group->SetChildForceExpandHeight(sizing.expandHeight);
    group->SetChildControlHeight(sizing.controlHeight);
    // A row that is itself a child of a layout is as high as its children: spanning that layout's
    // height, which follows the row, would grow both without end.
    const bool nestedRow = !vertical && InParentLayout();
    // A row follows its children's width and a column their height. The other direction is left to
    // the anchors below, except in a nested row, which follows both.
    fitter_->ExpandWidth = !vertical;
    fitter_->ExpandHeight = vertical || nestedRow;
    fitter_->MinSize = QSizeF(info.MinimumSize.width, info.MinimumSize.height);
    fitter_->SetEnabled(true);
    // Writing the fields directly emits no settingsChanged, so the new measurement has to be
    // requested.
    fitter_->Refresh();
    // A column spans its parent's width and grows down from the top; a row spans the height and grows right.
    if (vertical) {
        Object()->SetAnchors({0, 1}, {1, 1});
        Object()->SetPivot({0.5, 1});
    } else if (nestedRow) {
        // Both anchors sit on the parent's top-left corner, so neither direction of the row
        // depends on the parent's size.
        Object()->SetAnchors({0, 1}, {0, 1});
        Object()->SetPivot({0, 1});
    } else {
        Object()->SetAnchors({0, 0}, {0, 1});
        Object()->SetPivot({0, 0.5});
    }
}

}  // namespace varnholm
