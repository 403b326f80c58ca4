/*
 * Runs one named measurement in this process and prints its figures as lines of a key and a
 * number. Run picks the probe by the first argument. Most probes start the app and go to the
 * flights screen through OpenFlights before they measure, while the baseline probes show a bare
 * QML file in a window of the same size. The exit code is 0 after a measurement, 3 when the needed
 * screen was not reached and 2 for an unknown name.
 */
#include "tools/bench/Probes.h"

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "tools/bench/AppUnderTest.h"
#include "tools/bench/ProcessStats.h"
#include "tools/bench/WindowDriver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQmlContext>
#include <QQuickView>
#include <QTest>

#include <cstdio>
#include <map>
#include <vector>

namespace varnholm::bench {
namespace {

using namespace std::chrono_literals;

constexpr int kFlickMoves = 400;
const QString kGreeting = QStringLiteral("Welcome to Varnholm Airport");

void Print(const char* key, double value) {
    // BenchRun splits at single spaces, so a key must not contain one. The flush hands the line
    // over at once, as output to a pipe is otherwise held back in a buffer.
    std::printf("%s %.3f\n", key, value);
    std::fflush(stdout);
}

QString Option(const QStringList& arguments, const QString& name, const QString& fallback = {}) {
    const qsizetype at = arguments.indexOf(name);
    // A name at the very end has no value after it and gives the fallback, as does a name that is
    // absent.
    return at >= 0 && at + 1 < arguments.size() ? arguments[at + 1] : fallback;
}

std::unique_ptr<QQuickView> Baseline(const QString& file, int rows) {
    auto view = std::make_unique<QQuickView>();
    if (rows > 0) {
        // Has to come before setSource, because initial properties are applied while the root
        // object is created.
        view->setInitialProperties({{QStringLiteral("rows"), rows}});
    }
    view->setResizeMode(QQuickView::SizeRootObjectToView);
    view->resize(375, 667);
    view->setSource(QUrl(QStringLiteral("qrc:/bench/") + file));
    view->show();
    return view;
}

/// Opens the flights screen from the side menu and waits for its first list.
bool OpenFlights(AppUnderTest& app) {
    // The greeting shows that the home screen is up. Tapping before it appears could miss the menu
    // button.
    if (!app.WaitUntilQuiet([&] { return app.Shows(kGreeting); })) {
        return false;
    }
    const QList<scene::SceneObject*> buttons =
        app.GetApp().GetScene().Root()->findChildren<scene::SceneObject*>(QStringLiteral("MenuButton"));
    if (buttons.isEmpty()) {
        return false;
    }
    // Several screens can hold a button of this name; the last one found is tapped.
    scene::SceneObject* menu = buttons.back();
    app.Driver().Tap(menu->mapToScene(QPointF(menu->width() / 2, menu->height() / 2)));
    app.Settle(600ms);
    return app.TapText(QStringLiteral("Flights")) &&
           app.WaitUntilQuiet([&] { return app.Shows(QStringLiteral("DEPARTURES")); });
}

int StartBare() {
    auto view = Baseline(QStringLiteral("BareWindow.qml"), 0);
    WindowDriver driver(*view);
    driver.WaitForFrame(10000);
    // BenchRun stops its start timer at this line, so it is printed only after the first frame and
    // flushed at once.
    std::puts("ready");
    std::fflush(stdout);
    // Memory is read one second after "ready", the same wait as in StartApp, so that the two
    // readings can be compared.
    QTest::qWait(1000);
    Print("rss", double(ProcessStats::ResidentKiB()));
    return 0;
}

int StartApp(const QString& settings) {
    // The system clock, because a start is measured in real time.
    AppUnderTest app(settings, false);
    while (!app.Shows(kGreeting)) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    app.Driver().WaitForFrame(10000);
    std::puts("ready");
    std::fflush(stdout);
    app.Pump(1000ms);
    Print("rss", double(ProcessStats::ResidentKiB()));
    return 0;
}

int ScrollBaseline(int rows) {
    auto view = Baseline(QStringLiteral("CardList.qml"), rows);
    WindowDriver driver(*view);
    driver.WaitForFrame(5000);
    Print("p99", ProcessStats::Percentile(driver.Flick(kFlickMoves), 99));
    return 0;
}

int ScrollApp(const QString& settings) {
    AppUnderTest app(settings, true);
    if (!OpenFlights(app)) {
        return 3;
    }
    Print("p99", ProcessStats::Percentile(app.Driver().Flick(kFlickMoves), 99));
    return 0;
}

/// Main-thread time of one poll, from the timer that sends it to the redrawn list.
int Refresh(const QString& settings) {
    AppUnderTest app(settings, true);
    if (!OpenFlights(app)) {
        return 3;
    }
    std::vector<double> times;
    for (int poll = 0; poll < 5; ++poll) {
        // Counts processor time of this thread, so waiting for the reply adds little to the
        // figure.
        const double start = ProcessStats::ThreadCpuMs();
        app.Advance(30s);
        // With no condition this waits only until the reply has arrived and been read.
        app.WaitUntilQuiet({});
        app.Driver().TimeToFrame([] {});
        times.push_back(ProcessStats::ThreadCpuMs() - start);
    }
    Print("refresh-ms", ProcessStats::Median(times));
    return 0;
}

/// Main-thread time from a key in the search field to the redrawn list.
int Keystroke(const QString& settings) {
    AppUnderTest app(settings, true);
    if (!OpenFlights(app) || !app.TapText(QStringLiteral("Search"))) {
        return 3;
    }
    std::vector<double> times;
    const auto press = [&](Qt::Key key, const QString& text) {
        const double start = ProcessStats::ThreadCpuMs();
        QTest::sendKeyEvent(QTest::Press, &app.Window(), key, text, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, &app.Window(), key, text, Qt::NoModifier);
        // Waits for frames until none comes within the given time, so redraws that follow the
        // first one belong to the same key press.
        while (app.Driver().TimeToFrame([] {}, 30) >= 0) {
        }
        times.push_back(ProcessStats::ThreadCpuMs() - start);
    };
    for (int round = 0; round < 3; ++round) {
        // Two letters and two deletions bring the field back to where it started, so each round
        // meets the same list. Three rounds give twelve timings.
        press(Qt::Key_H, QStringLiteral("h"));
        press(Qt::Key_E, QStringLiteral("e"));
        press(Qt::Key_Backspace, QString());
        press(Qt::Key_Backspace, QString());
    }
    Print("keystroke-ms", ProcessStats::Median(times));
    return 0;
}

int IdleFrames(const QString& settings) {
    AppUnderTest app(settings, false);
    if (!OpenFlights(app)) {
        return 3;
    }
    // Leaves time for the opening animation and late redraws to finish before the count begins.
    app.Pump(3s);
    const int before = app.Driver().FramesDrawn();
    app.Pump(10s);
    Print("frames", app.Driver().FramesDrawn() - before);
    return 0;
}

int MemoryGrowth(const QString& settings) {
    AppUnderTest app(settings, true);
    if (!OpenFlights(app)) {
        return 3;
    }
    const auto round = [&] {
        // Escape leaves the flights screen, and the next OpenFlights then waits for the greeting
        // again.
        QTest::keyClick(&app.Window(), Qt::Key_Escape);
        app.Advance(600ms);
        OpenFlights(app);
    };
    for (int done = 0; done < 50; ++done) {
        round();
    }
    // The first reading comes after 50 rounds, so caches filled early on do not count as growth.
    // The second follows 450 rounds later in the same process.
    Print("rss50", double(ProcessStats::ResidentKiB()));
    for (int done = 50; done < 500; ++done) {
        round();
    }
    Print("rss500", double(ProcessStats::ResidentKiB()));
    return 0;
}

}  // namespace

int Probes::Run(const QStringList& arguments) {
    const QString name = arguments.value(0);
    const QString settings = Option(arguments, QStringLiteral("--settings"));
    if (name == "start-bare") {
        return StartBare();
    }
    if (name == "start-app") {
        return StartApp(settings);
    }
    if (name == "scroll-baseline") {
        return ScrollBaseline(Option(arguments, QStringLiteral("--rows"), QStringLiteral("2000")).toInt());
    }
    if (name == "scroll-app") {
        return ScrollApp(settings);
    }
    if (name == "refresh") {
        return Refresh(settings);
    }
    if (name == "keystroke") {
        return Keystroke(settings);
    }
    if (name == "idle") {
        return IdleFrames(settings);
    }
    if (name == "memory-growth") {
        return MemoryGrowth(settings);
    }
    // Goes to the error output, since standard output carries only what BenchRun parses.
    std::fprintf(stderr, "varnholm-bench: no probe named %s\n", qPrintable(name));
    return 2;
}

}  // namespace varnholm::bench
