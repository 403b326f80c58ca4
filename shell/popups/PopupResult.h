#pragma once

namespace varnholm {

/// How a popup was closed: dismissed by Back, cancelled or accepted.
enum class PopupResult { Indeterminate = 0, Cancel = 1, Ok = 2 };

}  // namespace varnholm
