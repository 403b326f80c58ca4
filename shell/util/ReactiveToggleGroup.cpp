#include "shell/util/ReactiveToggleGroup.h"

#include <algorithm>

namespace varnholm {

ReactiveToggleGroup::ReactiveToggleGroup() : selectedIndexView_(selectedIndex_.AsReadOnly()) {}

void ReactiveToggleGroup::SubscribeToToggleGroup(std::vector<Flag> properties) {
    subscription_.Clear();
    watching_ = false;
    selectedIndex_.SetValue(-1);
    properties_ = std::move(properties);
    state_ = {};
    // Each flag reports its value at once; the group acts once all of them are followed.
    for (const Flag& flag : properties_) {
        flag->Subscribe(subscription_, [this](bool) {
            if (watching_) {
                OnChanged();
            }
        });
    }
    watching_ = true;
    OnChanged();
}

void ReactiveToggleGroup::OnChanged() {
    std::vector<int> set;
    for (std::size_t i = 0; i < properties_.size(); ++i) {
        if (properties_[i]->Value()) {
            set.push_back(static_cast<int>(i));
        }
    }
    std::vector<int> toUnset;
    if (set.size() >= 2) {
        for (int index : set) {
            if (std::ranges::find(state_.IndicesSet, index) != state_.IndicesSet.end()) {
                toUnset.push_back(index);
            }
        }
    }
    state_.IndicesToUnset = toUnset;
    // Keep the flags alive while unsetting: a handler may drop the group's last other reference.
    // The unsetting is our own change, not the user's: folding it again would also unset the new flag.
    const std::vector<Flag> properties = properties_;
    watching_ = false;
    for (int index : toUnset) {
        properties[static_cast<std::size_t>(index)]->SetValue(false);
        std::erase(set, index);
    }
    watching_ = true;
    state_.IndicesSet = set;
    int selected = -1;
    for (std::size_t i = 0; i < properties.size(); ++i) {
        if (properties[i]->Value()) {
            selected = static_cast<int>(i);
            break;
        }
    }
    selectedIndex_.SetValue(selected);
}

}  // namespace varnholm
