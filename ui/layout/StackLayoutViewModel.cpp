/*
 * Holds the settings of a stack layout as separate observable properties and republishes nine of
 * them as one combined snapshot. Both constructors end with SetupLayoutTracking, which stores the
 * first snapshot and then subscribes to each of the nine. IsPooled is not among them, so changing
 * it publishes nothing.
 */
#include "ui/layout/StackLayoutViewModel.h"

namespace varnholm {

StackLayoutViewModel::StackLayoutViewModel(std::vector<ViewModelPtr> children, StackLayoutOrientation orientation)
    : Children(std::move(children)), Orientation(orientation) {
    // The enum needs its namespace because the member function of the same name hides it here.
    HorizontalAlignment().SetValue(varnholm::HorizontalAlignment::Stretch);
    VerticalAlignment().SetValue(varnholm::VerticalAlignment::Stretch);
    SetupLayoutTracking();
}

StackLayoutViewModel::StackLayoutViewModel(const IStackLayoutStyle& style)
    : Children(style.Children),
      Padding(style.Padding),
      Spacing(style.Spacing),
      Orientation(style.Orientation),
      ChildAlignment(style.ChildAlignment),
      ForceControlChildHeight(style.ForceControlChildHeight),
      ForceControlChildWidth(style.ForceControlChildWidth),
      MinimumSize(style.MinimumSize),
      ForceExpandChildWidth(style.ForceExpandChildWidth),
      ForceExpandChildHeight(style.ForceExpandChildHeight),
      IsPooled(style.IsPooled) {
    IsVisible().SetValue(style.IsVisible);
    HorizontalAlignment().SetValue(style.HorizontalAlignment);
    VerticalAlignment().SetValue(style.VerticalAlignment);
    SetupLayoutTracking();
}

// Values are matched to LayoutInformation by position, so both lists must keep the same order.
// Swapping the two neighbouring control flags, height before width, would still compile.
varnholm::LayoutInformation StackLayoutViewModel::Snapshot() const {
    return {Orientation.Value(),
            Padding.Value(),
            Spacing.Value(),
            ChildAlignment.Value(),
            ForceControlChildHeight.Value(),
            ForceControlChildWidth.Value(),
            MinimumSize.Value(),
            ForceExpandChildWidth.Value(),
            ForceExpandChildHeight.Value()};
}

void StackLayoutViewModel::SetupLayoutTracking() {
    layoutInformation_.SetValueAndForceNotify(Snapshot());
    // Each property hands its current value inside Subscribe; those first calls only repeat the
    // snapshot just taken, so the snapshot property skips them as equal.
    auto publish = [this](const auto&) { layoutInformation_.SetValue(Snapshot()); };
    // The callbacks capture `this`; tracking_ is declared last in the class and so is destroyed
    // before the properties. Changing Spacing and then Padding publishes two snapshots, one for
    // each change.
    Orientation.Subscribe(tracking_, publish);
    Padding.Subscribe(tracking_, publish);
    Spacing.Subscribe(tracking_, publish);
    ChildAlignment.Subscribe(tracking_, publish);
    ForceControlChildHeight.Subscribe(tracking_, publish);
    ForceControlChildWidth.Subscribe(tracking_, publish);
    MinimumSize.Subscribe(tracking_, publish);
    ForceExpandChildWidth.Subscribe(tracking_, publish);
    ForceExpandChildHeight.Subscribe(tracking_, publish);
}

}  // namespace varnholm
