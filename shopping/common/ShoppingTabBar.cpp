#include "shopping/common/ShoppingTabBar.h"

namespace varnholm::shopping {

ActionBar* AddShoppingTabBar(scene::SceneObject* parent) {
    return ActionBar::AddTopBar(parent, QColor(12, 38, 69), QColor(255, 255, 255));
}

}  // namespace varnholm::shopping
