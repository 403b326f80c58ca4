#include "tests/support/WebEngineNoise.h"

namespace varnholm::testing {

bool IsWebEngineNoise(const QString& warning) {
    // The last: the engine's note that it could not turn a picture a page was sent (a damaged
    // reply's bytes in place of the site's icon) into an image; the page itself shows on.
    return (warning.startsWith(QStringLiteral("QWebEngine")) &&
            warning.contains(QStringLiteral("You should not use it as a QML type"))) ||
           warning.contains(QStringLiteral("No suitable graphics backend found")) ||
           warning == QStringLiteral("Unknown or unsupported skia image format");
}

}  // namespace varnholm::testing

// The leak checker asks for this at start. The web engine and the system's font library keep
// allocations until the process ends; whatever the app itself leaks is still reported.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libQt6WebEngineCore\n"
           "leak:QtWebEngineProcess\n"
           "leak:libfontconfig\n";
}
