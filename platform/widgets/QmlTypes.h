#pragma once

namespace varnholm {

/// Makes the scene, layout and widget types usable in templates as `import Varnholm.Platform`.
/// Call once, before the first template loads.
void RegisterPlatformQmlTypes();
/// Registers the embedded typefaces that the system lacks. Call before the first text is laid out.
void RegisterPlatformFonts();

}  // namespace varnholm
