#pragma once

#include <QString>

namespace varnholm::testing {

/// Whether a warning is one that importing the web engine prints of its own on every machine; such
/// lines say nothing of ours.
bool IsWebEngineNoise(const QString& warning);

}  // namespace varnholm::testing
