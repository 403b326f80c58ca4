#include "tests/support/WebEngineNoise.h"

namespace varnholm::testing {

bool IsWebEngineNoise(const QString& warning) {
    return (warning.startsWith(QStringLiteral("QWebEngine")) &&
            warning.contains(QStringLiteral("You should not use it as a QML type"))) ||
           warning.contains(QStringLiteral("No suitable graphics backend found"));
}

}  // namespace varnholm::testing
