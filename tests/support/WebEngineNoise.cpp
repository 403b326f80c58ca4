#include "tests/support/WebEngineNoise.h"

namespace varnholm::testing {

bool IsWebEngineNoise(const QString& warning) {
    return (warning.startsWith(QStringLiteral("QWebEngine")) &&
            warning.contains(QStringLiteral("You should not use it as a QML type"))) ||
           warning.contains(QStringLiteral("No suitable graphics backend found"));
}

}  // namespace varnholm::testing

// The leak checker asks for this at start. The web engine and the system's font library keep
// allocations until the process ends; whatever the app itself leaks is still reported.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libQt6WebEngineCore\n"
           "leak:QtWebEngineProcess\n"
           "leak:libfontconfig\n";
}
