#pragma once

#include "platform/rx/ReactiveProperty.h"

#include <memory>
#include <vector>

namespace varnholm {

/// The state folded over the group's changes.
struct GroupValues {
    std::vector<int> IndicesSet;
    std::vector<int> IndicesToUnset;
};

/// A radio-group rule over reactive flags: turning one on turns the one that was on off, and
/// `SelectedIndex` names the first flag that is on, or -1.
class ReactiveToggleGroup {
public:
    using Flag = std::shared_ptr<rx::ReactiveProperty<bool>>;

    ReactiveToggleGroup();
    ReactiveToggleGroup(const ReactiveToggleGroup&) = delete;
    ReactiveToggleGroup& operator=(const ReactiveToggleGroup&) = delete;

    const rx::ReadOnlyReactiveProperty<int>& SelectedIndex() const { return selectedIndexView_; }

    /// Ends the previous watch, selects -1 and follows the given flags from now on.
    void SubscribeToToggleGroup(std::vector<Flag> properties);

private:
    void OnChanged();

    std::vector<Flag> properties_;
    rx::ReactiveProperty<int> selectedIndex_{-1};
    rx::ReadOnlyReactiveProperty<int> selectedIndexView_;
    GroupValues state_;
    rx::CompositeDisposable subscription_;
    bool watching_ = false;
};

}  // namespace varnholm
