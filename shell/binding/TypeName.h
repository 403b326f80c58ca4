#pragma once

#include <QString>

#include <typeindex>

namespace varnholm {

/// The readable, unqualified name of a type ("ButtonControl" for varnholm::ButtonControl).
QString ShortTypeName(std::type_index type);
/// The readable, fully qualified name of a type.
QString FullTypeName(std::type_index type);

}  // namespace varnholm
