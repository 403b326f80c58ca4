#pragma once

namespace varnholm {

/// Makes the shell's components usable in templates as `import Varnholm.Shell`. Call once, before
/// the first template loads.
void RegisterShellQmlTypes();

}  // namespace varnholm
