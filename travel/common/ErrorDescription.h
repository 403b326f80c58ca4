#pragma once

#include "platform/rx/Observer.h"

#include <QString>

namespace varnholm {

/// What an error says, for log lines; "unknown error" for one that is not a standard exception.
QString ErrorDescription(const rx::Error& error);

}  // namespace varnholm
