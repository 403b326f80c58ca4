#pragma once

namespace varnholm {

/// Makes the services' scene components usable in templates as `import Varnholm.Services`. Call
/// once, before the first template loads.
void RegisterServiceQmlTypes();

}  // namespace varnholm
