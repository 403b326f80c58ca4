#pragma once

#include "shell/chrome/ActionBar.h"

namespace varnholm::shopping {

/// The tab bar of the store and product pages: the shell's top action bar in the app's navy, its
/// selected item marked in white.
ActionBar* AddShoppingTabBar(scene::SceneObject* parent);

/// `bar`, or a new tab bar under `parent` when there is none yet, emptied for new items; null when
/// none can be made.
ActionBar* EmptiedShoppingTabBar(ActionBar* bar, scene::SceneObject* parent);

}  // namespace varnholm::shopping
