/*
 * Defines the models' log category; debug lines stay off unless logging rules enable them.
 */
#include "services/models/ModelLog.h"

namespace varnholm {

Q_LOGGING_CATEGORY(lcModels, "varnholm.models", QtInfoMsg)

}  // namespace varnholm
