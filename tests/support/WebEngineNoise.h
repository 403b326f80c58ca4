#pragma once

#include <QString>

namespace varnholm::testing {

/// Whether a warning is one that the web engine prints of its own, on importing it or on a broken
/// picture that a page was sent; such lines say nothing of ours.
bool IsWebEngineNoise(const QString& warning);

}  // namespace varnholm::testing
