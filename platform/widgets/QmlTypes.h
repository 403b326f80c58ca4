#pragma once

namespace varnholm {

/// Makes the scene, layout and widget types usable in templates as `import Varnholm.Platform`.
/// Also registers the embedded typefaces. Call once, before the first template loads.
void RegisterPlatformQmlTypes();

}  // namespace varnholm
