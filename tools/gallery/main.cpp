#include "app/App.h"
#include "platform/time/Clock.h"
#include "tools/gallery/GalleryEntries.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QQuickWindow>

#include <cstdio>

namespace {

using namespace varnholm;

/// Runs the app's frames on the manual clock until nothing moves any more.
void Settle(ManualClock& clock) {
    for (int frame = 0; frame < 600; ++frame) {
        clock.Advance(std::chrono::milliseconds(17));
        QCoreApplication::processEvents();
    }
}

App::Options GalleryOptions(const QString& language, QSize size, Clock* clock) {
    App::Options options;
    options.language = language;
    options.windowSize = size;
    options.clock = clock;
    options.settings.websiteUrl = QUrl(QStringLiteral("https://www.example.invalid/"));
    gallery::RegisterFeatures(options);
    return options;
}

int WriteAll(const QString& folder, const QString& language, QSize size) {
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "varnholm-gallery: cannot create %s\n", qPrintable(folder));
        return 1;
    }
    int failures = 0;
    for (const gallery::Entry& entry : gallery::Entries()) {
        ManualClock clock;
        App app(GalleryOptions(language, size, &clock));
        app.Window().show();
        Settle(clock);
        entry.open(app);
        Settle(clock);
        const QString path = QDir(folder).filePath(entry.name + QStringLiteral(".png"));
        if (!app.Window().grabWindow().save(path)) {
            std::fprintf(stderr, "varnholm-gallery: could not write %s\n", qPrintable(path));
            ++failures;
        } else {
            std::printf("%s\n", qPrintable(path));
        }
    }
    return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    bool writing = false;
    for (int i = 1; i < argc; ++i) {
        writing = writing || QByteArray(argv[i]) == "--out";
    }
    if (writing) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
    }
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QGuiApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("varnholm-gallery"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Every screen, popup and control sheet of the app"));
    parser.addHelpOption();
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("Write one PNG of each into DIR."),
                                 QStringLiteral("DIR"));
    const QCommandLineOption lang(QStringLiteral("lang"), QStringLiteral("Language: en or fi."), QStringLiteral("CODE"),
                                  QStringLiteral("en"));
    const QCommandLineOption sizeOption(QStringLiteral("size"), QStringLiteral("Window size WxH."),
                                        QStringLiteral("WxH"), QStringLiteral("375x667"));
    parser.addOptions({out, lang, sizeOption});
    parser.addPositionalArgument(QStringLiteral("name"), QStringLiteral("The entry to open live."));
    parser.process(application);

    const QStringList dimensions = parser.value(sizeOption).split('x');
    const QSize size = dimensions.size() == 2 ? QSize(dimensions[0].toInt(), dimensions[1].toInt()) : QSize(375, 667);
    if (size.isEmpty()) {
        std::fputs("varnholm-gallery: --size takes WxH, such as 375x667\n", stderr);
        return 2;
    }
    if (parser.isSet(out)) {
        return WriteAll(parser.value(out), parser.value(lang), size);
    }
    const QStringList names = parser.positionalArguments();
    if (names.isEmpty()) {
        for (const gallery::Entry& entry : gallery::Entries()) {
            std::printf("%s\n", qPrintable(entry.name));
        }
        std::puts("\nOpen one live with: ./run gallery NAME");
        return 0;
    }
    for (const gallery::Entry& entry : gallery::Entries()) {
        if (entry.name == names.front()) {
            App app(GalleryOptions(parser.value(lang), size, nullptr));
            app.Window().show();
            entry.open(app);
            return application.exec();
        }
    }
    std::fprintf(stderr, "varnholm-gallery: no entry named %s\n", qPrintable(names.front()));
    return 2;
}
