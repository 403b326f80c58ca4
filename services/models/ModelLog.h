#pragma once

#include <QLoggingCategory>

namespace varnholm {

/// Error lines of the models: they never carry tokens, passwords or personal data.
Q_DECLARE_LOGGING_CATEGORY(lcModels)

}  // namespace varnholm
