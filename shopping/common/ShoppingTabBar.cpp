/*
 * Makes the shopping tab bar or reuses the one passed in; reuse clears it, so callers add their
 * items afterwards.
 */
#include "shopping/common/ShoppingTabBar.h"

namespace varnholm::shopping {

ActionBar* AddShoppingTabBar(scene::SceneObject* parent) {
    return ActionBar::AddTopBar(parent, QColor(12, 38, 69), QColor(255, 255, 255));
}

ActionBar* EmptiedShoppingTabBar(ActionBar* bar, scene::SceneObject* parent) {
    if (!bar) {
        bar = AddShoppingTabBar(parent);
    }
    if (bar) {
        bar->Clear();
    }
    return bar;
}

}  // namespace varnholm::shopping
