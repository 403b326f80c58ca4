#include "app/Airport.h"
#include "app/App.h"
#include "app/AppSettings.h"
#include "app/BackendServices.h"
#include "platform/time/Clock.h"
#include "shell/navigation/FrameRateGovernor.h"
#include "shell/navigation/ViewManager.h"
#include "shell/util/RunningTweens.h"
#include "tools/gallery/GalleryEntries.h"
#include "tools/sandbox/Sandbox.h"

#include <QCommandLineParser>
#include <QDeadlineTimer>
#include <QDir>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSet>
#include <QThread>

#include <cstdio>

namespace {

using namespace varnholm;

/// Waits in real time, with the clock standing still, until no request is in flight and every
/// reply has been read, or until `deadline` has passed.
void WaitForReplies(const BackendServices& services, const QDeadlineTimer& deadline) {
    while (!services.NetworkIdle() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
}

/// Runs ten seconds of the app's frames on the manual clock, so that what moves comes to rest.
/// The clock stands still while a request is in flight (10 s of real time at most): a timer that
/// ticks every 30 s of the app's time would otherwise fire every few milliseconds of real time and
/// send request after request before the first reply is back, until the sandbox's workers are all
/// busy and the app's connections time out.
void Settle(ManualClock& clock, const BackendServices& services) {
    const QDeadlineTimer deadline(10000);
    for (int frame = 0; frame < 600; ++frame) {
        WaitForReplies(services, deadline);
        clock.Advance(std::chrono::milliseconds(17));
        QCoreApplication::processEvents();
    }
}

/// Settles, then waits for the replies that the settled screen asked for, and settles again, so
/// the picture shows the data. Replies often start further requests (a store list its pictures),
/// so this goes round until a settled screen has nothing in flight, three rounds at most.
void SettleWithReplies(ManualClock& clock, const BackendServices& services) {
    Settle(clock, services);
    for (int round = 0; round < 3 && !services.NetworkIdle(); ++round) {
        WaitForReplies(services, QDeadlineTimer(10000));
        Settle(clock, services);
    }
}

/// Runs frames until every animation that announced its end has ended and no tween plays, so that
/// a picture never shows a slide, a fade or a flip half-way. An endless one (a spinner) is
/// photographed after at most 3 s more. An empty frame input only asks the navigation's frame-rate
/// rule whether anything moves.
void SettleAnimations(ManualClock& clock, ViewManager& navigation) {
    const auto moving = [&navigation] {
        const auto tweens = RunningTweens();
        return navigation.OnFrame({}) == FrameRateGovernor::kFastRate || (tweens && tweens->RunningCount() > 0);
    };
    for (int frame = 0; frame < 180 && moving(); ++frame) {
        clock.Advance(std::chrono::milliseconds(17));
        QCoreApplication::processEvents();
    }
}

/// The sandbox's demo password for the gallery's own sandbox; it exists only while the gallery runs.
constexpr const char* kDemoPassword = "Gallery-Demo-1";

/// The whole app against the gallery's sandbox, on `clock` (the system's when null).
std::unique_ptr<Airport> StartAirport(const sandbox::Sandbox& backend, const QString& language, QSize size,
                                      Clock* clock) {
    QString error;
    const auto settings = AppSettings::Load(backend.SettingsPath(), error);
    if (!settings) {
        std::fprintf(stderr, "varnholm-gallery: %s\n", qPrintable(error));
        return nullptr;
    }
    return std::make_unique<Airport>(Airport::Options{
        .settings = *settings,
        .clock = clock,
        .language = language,
        .windowSize = size,
        .device = nullptr,
        .secureStore = nullptr,
    });
}

/// Collects the pictures that the app asked for and lacks ("no picture at PATH" of varnholm.pictures).
class MissingPictures {
public:
    MissingPictures() {
        QLoggingCategory::setFilterRules(QStringLiteral("varnholm.pictures.info=true"));
        previous_ = qInstallMessageHandler(&MissingPictures::Handle);
    }
    ~MissingPictures() {
        qInstallMessageHandler(previous_);
        QLoggingCategory::setFilterRules(QString());
    }
    MissingPictures(const MissingPictures&) = delete;
    MissingPictures& operator=(const MissingPictures&) = delete;

    /// The paths asked for since the last call, each once.
    static QStringList Take() {
        QStringList paths = found_.values();
        found_.clear();
        paths.sort();
        return paths;
    }

private:
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        static const QString prefix = QStringLiteral("no picture at ");
        if (context.category && qstrcmp(context.category, "varnholm.pictures") == 0 && message.startsWith(prefix)) {
            found_.insert(message.mid(prefix.size()));
            return;
        }
        previous_(type, context, message);
    }

    static inline QtMessageHandler previous_ = nullptr;
    static inline QSet<QString> found_;
};

/// Writes one PNG of each entry whose name matches `only` (a wildcard such as "Parking*"; empty means every entry).
int WriteAll(const QString& folder, const QString& language, QSize size, const QString& only) {
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "varnholm-gallery: cannot create %s\n", qPrintable(folder));
        return 1;
    }
    // Every picture shows the same moment, so that two runs draw the same screens.
    const ManualClock start;
    sandbox::Sandbox backend({.demoPassword = kDemoPassword, .now = start.UtcNow(), .language = language});
    const QRegularExpression wanted(QRegularExpression::wildcardToRegularExpression(only.isEmpty() ? "*" : only));
    int failures = 0;
    const MissingPictures missing;
    for (const gallery::Entry& entry : gallery::Entries()) {
        if (!wanted.match(entry.name).hasMatch()) {
            continue;
        }
        ManualClock clock;
        const auto airport = StartAirport(backend, language, size, &clock);
        if (!airport) {
            return 1;
        }
        App& app = airport->GetApp();
        app.Window().show();
        Settle(clock, airport->Services());
        entry.open(app);
        SettleWithReplies(clock, airport->Services());
        SettleAnimations(clock, app.Navigation());
        const QString path = QDir(folder).filePath(entry.name + QStringLiteral(".png"));
        if (!app.Window().grabWindow().save(path)) {
            std::fprintf(stderr, "varnholm-gallery: could not write %s\n", qPrintable(path));
            ++failures;
        } else {
            std::printf("%s\n", qPrintable(path));
        }
        for (const QString& picture : MissingPictures::Take()) {
            std::fprintf(stderr, "varnholm-gallery: %s asks for a missing picture: %s\n", qPrintable(entry.name),
                         qPrintable(picture));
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
    const QCommandLineOption only(QStringLiteral("only"),
                                  QStringLiteral("With --out: only the entries whose names match PATTERN (* and ?)."),
                                  QStringLiteral("PATTERN"));
    parser.addOptions({out, lang, sizeOption, only});
    parser.addPositionalArgument(QStringLiteral("name"), QStringLiteral("The entry to open live."));
    parser.process(application);

    const QStringList dimensions = parser.value(sizeOption).split('x');
    const QSize size = dimensions.size() == 2 ? QSize(dimensions[0].toInt(), dimensions[1].toInt()) : QSize(375, 667);
    if (size.isEmpty()) {
        std::fputs("varnholm-gallery: --size takes WxH, such as 375x667\n", stderr);
        return 2;
    }
    if (parser.isSet(out)) {
        return WriteAll(parser.value(out), parser.value(lang), size, parser.value(only));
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
            sandbox::Sandbox backend({.demoPassword = kDemoPassword, .language = parser.value(lang)});
            std::printf("sandbox: %s  demo %s / %s\n", qPrintable(backend.BackendUrl().toString()),
                        backend.DemoEmail().c_str(), backend.DemoPassword().c_str());
            const auto airport = StartAirport(backend, parser.value(lang), size, nullptr);
            if (!airport) {
                return 1;
            }
            airport->GetApp().Window().show();
            entry.open(airport->GetApp());
            return application.exec();
        }
    }
    std::fprintf(stderr, "varnholm-gallery: no entry named %s\n", qPrintable(names.front()));
    return 2;
}
