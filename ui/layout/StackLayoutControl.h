#pragma once

#include "ui/layout/ResizeToChildren.h"
#include "ui/layout/StackLayoutViewModel.h"

#include "shell/binding/CustomControl.h"

#include "platform/layout/StackLayoutGroup.h"

#include <QPointer>

#include <vector>

namespace varnholm {

/// Keeps one child control per child view model, in the same order, following every change of the
/// collection, and lays them out in a column or a row that fits its children. With pooling, removed
/// children are kept, inactive and unbound, after the active ones and reused for new children.
class StackLayoutControl : public CustomControl<StackLayoutViewModel> {
    Q_OBJECT
    Q_PROPERTY(varnholm::scene::SceneObject* controlRect MEMBER controlRect_ REQUIRED)
    Q_PROPERTY(varnholm::ResizeToChildren* fitter MEMBER fitter_ REQUIRED)
    Q_PROPERTY(varnholm::layout::VerticalLayoutGroup* column MEMBER column_ REQUIRED)
    Q_PROPERTY(varnholm::layout::HorizontalLayoutGroup* row MEMBER row_ REQUIRED)

public:
    void ResetChildren();
    scene::SceneObject* AddChild(const ViewModelPtr& childVM);
    void InsertChild(std::size_t index, const ViewModelPtr& childVM);
    void RemoveChild(std::size_t index);
    void MoveChild(std::size_t oldIndex, std::size_t newIndex);
    scene::SceneObject* GetChild(std::size_t index) const;
    void UpdateLayout(const LayoutInformation& info);
    void MarkParentLayoutForRebuild();

    std::size_t PooledCount() const { return pool_.size(); }

protected:
    void SetBindingsOverride(rx::CompositeDisposable& bindings) override;

private:
    /// Whether the parent object arranges its children with a layout group.
    bool InParentLayout() const;

    scene::SceneObject* controlRect_ = nullptr;
    ResizeToChildren* fitter_ = nullptr;
    layout::VerticalLayoutGroup* column_ = nullptr;
    layout::HorizontalLayoutGroup* row_ = nullptr;
    /// Idle controls' objects, the most recently stored last.
    std::vector<QPointer<scene::SceneObject>> pool_;
};

}  // namespace varnholm
