/*
 * Starts the app in a fixed order: display check, Qt application, command line, settings, then the
 * Airport whose window is shown. A failed check returns early with a message on stderr, so later
 * steps can rely on what came before. Exit code 1 means no display, 2 means the settings or the
 * construction failed; otherwise the event loop's result is passed on.
 */
#include "app/Airport.h"
#include "app/AppSettings.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQuickWindow>

#include <cstdio>
#include <exception>
#include <memory>

namespace {

bool HasDisplay() {
    // A platform named by hand, such as offscreen, may need no display, so any non-empty value
    // passes.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty()) {
        return true;
    }
    return !qgetenv("DISPLAY").isEmpty() || !qgetenv("WAYLAND_DISPLAY").isEmpty();
}

}  // namespace

int main(int argc, char* argv[]) {
    // Checked before QGuiApplication exists, since Qt aborts the process when it can't connect to
    // a display.
    if (!HasDisplay()) {
        std::fputs("varnholm: no display found; use ./run gallery --out DIR to render the screens without one\n",
                   stderr);
        return 1;
    }
    // Web pages are loaded on first use, which needs a shared context from the start.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("varnholm"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VARNHOLM_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Varnholm Airport companion"));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption settingsOption(QStringLiteral("settings"), QStringLiteral("Read settings from FILE."),
                                            QStringLiteral("FILE"));
    parser.addOption(settingsOption);
    parser.process(app);

    if (!parser.isSet(settingsOption)) {
        std::fputs("varnholm: --settings FILE is required (see docs/ARCHITECTURE.md, Settings)\n", stderr);
        return 2;
    }
    QString error;
    const auto settings = varnholm::AppSettings::Load(parser.value(settingsOption), error);
    if (!settings) {
        std::fprintf(stderr, "varnholm: %s\n", qPrintable(error));
        return 2;
    }

    std::unique_ptr<varnholm::Airport> airport;
    try {
        airport = std::make_unique<varnholm::Airport>(varnholm::Airport::Options{.settings = *settings});
    } catch (const std::exception& error) {
        std::fprintf(stderr, "varnholm: %s\n", error.what());
        return 2;
    }
    airport->GetApp().Window().show();
    const int result = app.exec();
    // Destroyed while app is still alive, as windows must not outlive the QGuiApplication.
    airport.reset();
    return result;
}
