#pragma once

namespace varnholm {

/// Makes the scene, layout and widget types usable in templates as `import Varnholm.Platform`.
/// Call once, before the first template loads.
void RegisterPlatformQmlTypes();

}  // namespace varnholm
