// varnholm-bench: the optimised app measured without a display, each figure as a ratio to a
// baseline measured in the same run.
#include "tools/bench/BenchRun.h"
#include "tools/bench/Probes.h"
#include "tools/sandbox/Sandbox.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>

// Sets up Qt to run without a display, then either runs one probe and returns its exit code, or
// starts a sandbox backend and measures the figures named on the command line. The environment
// variables and the attribute have to be set before the QGuiApplication is constructed, because Qt
// reads them while it starts.
int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QT_LOGGING_RULES", "varnholm*=false");
    // A runtime directory already given is kept; otherwise one is made under the temporary path,
    // open to its owner alone.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QByteArray runtime = QDir::tempPath().toLocal8Bit() + "/varnholm-bench-runtime";
        QDir().mkpath(QString::fromLocal8Bit(runtime));
        QFile::setPermissions(QString::fromLocal8Bit(runtime),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime);
    }
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QGuiApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("varnholm-bench"));

    const QStringList arguments = QCoreApplication::arguments().mid(1);
    // Decided before the parser is built, since QCommandLineParser::process ends the program on an
    // option it does not know, such as --probe.
    if (arguments.value(0) == QLatin1String("--probe")) {
        return varnholm::bench::Probes::Run(arguments.mid(1));
    }
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Measures the app: start, memory, scroll, scroll-growth, refresh, keystroke, idle-frames, memory-growth"));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("names"), QStringLiteral("Only these figures."),
                                 QStringLiteral("[NAME...]"));
    parser.process(application);

    // Declared before the run that uses it, so it is destroyed after it.
    varnholm::sandbox::Sandbox backend({.demoPassword = "Bench-Demo-1"});
    varnholm::bench::BenchRun run(QCoreApplication::applicationFilePath(), backend);
    return run.Measure(parser.positionalArguments());
}
