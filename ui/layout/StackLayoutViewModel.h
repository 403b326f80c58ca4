#pragma once

#include "ui/styles/StackLayoutStyle.h"

#include "shell/binding/IUIViewModel.h"

#include "platform/rx/ReactiveCollection.h"
#include "platform/rx/ReactiveProperty.h"

#include <vector>

namespace varnholm {

/// What a stack layout lays its children out by, taken together at one moment.
struct LayoutInformation {
    StackLayoutOrientation Orientation = StackLayoutOrientation::Vertical;
    RectOffset Padding;
    float Spacing = 0;
    Anchor ChildAlignment = Anchor::UpperLeft;
    bool ForceControlChildHeight = false;
    bool ForceControlChildWidth = false;
    Size2D MinimumSize;
    ForceExpandBehavior ForceExpandChildWidth = ForceExpandBehavior::Auto;
    ForceExpandBehavior ForceExpandChildHeight = ForceExpandBehavior::Auto;
    friend bool operator==(const LayoutInformation&, const LayoutInformation&) = default;
};

/// The container that screens, cards and popups are built from: child view models in one column
/// or one row, with padding, spacing and sizing rules. The children belong to whoever made them.
class StackLayoutViewModel : public BaseUIViewModel {
public:
    explicit StackLayoutViewModel(std::vector<ViewModelPtr> children,
                                  StackLayoutOrientation orientation = StackLayoutOrientation::Vertical);
    /// Copies every member of the style, visibility and alignments included.
    explicit StackLayoutViewModel(const IStackLayoutStyle& style);
    StackLayoutViewModel(const StackLayoutViewModel&) = delete;
    StackLayoutViewModel& operator=(const StackLayoutViewModel&) = delete;

    rx::ReactiveCollection<ViewModelPtr> Children;
    rx::ReactiveProperty<RectOffset> Padding;
    rx::ReactiveProperty<float> Spacing{0};
    rx::ReactiveProperty<StackLayoutOrientation> Orientation{StackLayoutOrientation::Vertical};
    rx::ReactiveProperty<Anchor> ChildAlignment{Anchor::UpperLeft};
    rx::ReactiveProperty<bool> ForceControlChildHeight{false};
    rx::ReactiveProperty<bool> ForceControlChildWidth{false};
    rx::ReactiveProperty<Size2D> MinimumSize;
    rx::ReactiveProperty<ForceExpandBehavior> ForceExpandChildWidth{ForceExpandBehavior::Auto};
    rx::ReactiveProperty<ForceExpandBehavior> ForceExpandChildHeight{ForceExpandBehavior::Auto};
    rx::ReactiveProperty<bool> IsPooled{false};

    /// The current snapshot at once, then a new one whenever any of the nine values changes.
    rx::ReadOnlyReactiveProperty<varnholm::LayoutInformation> LayoutInformation() const {
        return layoutInformation_.AsReadOnly();
    }

private:
    void SetupLayoutTracking();
    varnholm::LayoutInformation Snapshot() const;

    rx::ReactiveProperty<varnholm::LayoutInformation> layoutInformation_;
    rx::CompositeDisposable tracking_;
};

}  // namespace varnholm
