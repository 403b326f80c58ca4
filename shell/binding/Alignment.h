#pragma once

namespace varnholm {

/// Placement of a control across its parent.
enum class HorizontalAlignment { Left = 0, Center = 1, Right = 2, Stretch = 3 };

/// Placement of a control along its parent's height.
enum class VerticalAlignment { Top = 0, Center = 1, Bottom = 2, Stretch = 3 };

}  // namespace varnholm
