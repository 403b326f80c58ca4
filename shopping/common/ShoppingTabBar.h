#pragma once

#include "shell/chrome/ActionBar.h"

namespace varnholm::shopping {

/// The tab bar of the store and product pages: the shell's top action bar in the app's navy, its
/// selected item marked in white.
ActionBar* AddShoppingTabBar(scene::SceneObject* parent);

}  // namespace varnholm::shopping
