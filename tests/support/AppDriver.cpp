/*
 * Runs the shell, or the whole app against a sandbox, inside a test and works it through Qt's
 * mouse and key events. Time is the driver's own clock: Advance moves it a frame at a time and
 * runs the event loop after each step, and Settle and WaitUntilNetworkQuiet build on that. Start
 * records how many scene objects and components are alive, and Stop compares. A message handler
 * installed before the first Start collects warnings, which the destructor turns into test
 * failures after the last Stop.
 */
#include "tests/support/AppDriver.h"

#include "app/AppSettings.h"
#include "app/BackendServices.h"
#include "platform/device/desktop/DesktopDeviceServices.h"
#include "platform/net/HttpClient.h"
#include "platform/scene/Component.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/ShownTexts.h"
#include "services/session/UserData.h"
#include "tests/support/WaitFor.h"
#include "tests/support/WebEngineNoise.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <functional>

namespace varnholm::testing {
namespace {

// Qt's message handler is a plain function without a context of its own, so what it needs is kept
// in globals. They hold the state of one driver: two alive at once would share them.
QStringList* warnings = nullptr;
QtMessageHandler previousHandler = nullptr;

void Capture(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // The app's own error lines are its log, not faults of the scene: journeys assert on those themselves.
    const bool ownLog = context.category && QLatin1String(context.category).startsWith(QLatin1String("varnholm"));
    if (warnings && !ownLog && (type == QtWarningMsg || type == QtCriticalMsg) &&
        !message.startsWith("QStandardPaths") && !IsWebEngineNoise(message)) {
        warnings->append(message);
    }
    if (previousHandler) {
        previousHandler(type, context, message);
    }
}

bool IsShown(const scene::SceneObject& object, const QQuickWindow& window) {
    return widgets::ShownTexts::IsShown(object, window);
}

QQuickItem* ItemAt(QQuickItem* item, QPointF windowPoint) {
    return widgets::ShownTexts::ItemAt(item, windowPoint);
}

QStringList capturedWarnings;

}  // namespace

// The clock goes into the options before Start builds the app from them, and the handler is in
// place by then too, so that warnings during startup count.
AppDriver::AppDriver(App::Options options) : options_(std::move(options)) {
    options_.clock = &clock_;
    capturedWarnings.clear();
    warnings = &capturedWarnings;
    previousHandler = qInstallMessageHandler(Capture);
    Start();
}

AppDriver::AppDriver(WholeApp whole) : whole_(std::move(whole)) {
    // Sandbox and app must agree on time and language, so these two replace whatever the caller
    // put into the sandbox options, and are set before the sandbox is built from them.
    whole_->sandbox.now = clock_.UtcNow();
    whole_->sandbox.language = whole_->language;
    sandbox_ = std::make_unique<sandbox::Sandbox>(whole_->sandbox);
    capturedWarnings.clear();
    warnings = &capturedWarnings;
    previousHandler = qInstallMessageHandler(Capture);
    Start();
}

AppDriver::~AppDriver() {
    // Taken before Stop, while there is still a window to grab. A test that stopped the app itself
    // leaves no picture.
    if (::testing::Test::HasFailure() && (app_ || airport_)) {
        QDir().mkpath(QStringLiteral("journey-failures"));
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        const QString name = info ? QString::fromLatin1(info->test_suite_name()) + "." + info->name() : "journey";
        Screenshot().save(QStringLiteral("journey-failures/%1.png").arg(name));
    }
    // Stop runs with the handler still installed, so warnings from tearing the app down are
    // collected as well. The pointer is cleared once the old handler is back.
    Stop();
    qInstallMessageHandler(previousHandler);
    warnings = nullptr;
    for (const QString& warning : capturedWarnings) {
        ADD_FAILURE() << "Warning during the journey: " << warning.toStdString();
    }
}

void AppDriver::Start() {
    Stop();
    // Counted after the old app is gone and before the new one exists. The count need not be zero,
    // since Stop asks for the same number again.
    objectsBefore_ = scene::SceneObject::LiveCount();
    componentsBefore_ = scene::Component::LiveCount();
    if (whole_) {
        StartWholeApp();
    } else {
        app_ = std::make_unique<App>(options_);
    }
    GetApp().Window().show();
    if (!QTest::qWaitForWindowExposed(&GetApp().Window())) {
        ADD_FAILURE() << "The app's window was never exposed";
    }
    Settle();
}

void AppDriver::StartWholeApp() {
    QString error;
    const auto settings = AppSettings::Load(sandbox_->SettingsPath(), error);
    if (!settings) {
        ADD_FAILURE() << "The sandbox's settings do not load: " << error.toStdString();
        return;
    }
    // With firstRun false the driver's first Start clears the flag, while a Restart finds
    // startedOnce_ set and leaves the flag as it was stored.
    const bool skipFirstRun = !whole_->firstRun && !startedOnce_;
    startedOnce_ = true;
    // Device services and secure store are made anew for each start, but the store works on the
    // shared keyring_, so logins remembered before a Restart are found after it.
    airport_ = std::make_unique<Airport>(Airport::Options{
        .settings = *settings,
        .clock = &clock_,
        .language = whole_->language,
        .windowSize = QSize(375, 667),
        .device = std::make_unique<device::DesktopDeviceServices>(device::DeviceOptions{.useTheSystem = false}),
        .secureStore = std::make_unique<MemorySecureStore>(keyring_),
        .beforeStart =
            [skipFirstRun](BackendServices& services) {
                if (skipFirstRun) {
                    services.User()->SetIsFirstRun(false);
                    services.User()->Save();
                }
            },
    });
}

void AppDriver::Stop() {
    if (!app_ && !airport_) {
        return;
    }
    app_.reset();
    airport_.reset();
    // Objects handed to deleteLater go away when their event is delivered. No event loop runs
    // here, so the events are sent by hand; otherwise the counts below would include objects
    // already on their way out.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(scene::SceneObject::LiveCount(), objectsBefore_) << "scene objects outlived the app";
    EXPECT_EQ(scene::Component::LiveCount(), componentsBefore_) << "components outlived the app";
}

void AppDriver::Restart() {
    Stop();
    Start();
}

void AppDriver::Advance(std::chrono::milliseconds time) {
    if (!app_ && !airport_) {
        // Time passes while the app is closed: the clocks move, and nothing of the app runs.
        clock_.Advance(time);
        if (sandbox_) {
            sandbox_->Clock().Set(clock_.UtcNow());
        }
        return;
    }
    // At least 1 ms, or an interval of 0 would never end the loop. The last step is cut to fit: 50
    // ms at 16 ms a frame become 16, 16, 16 and 2.
    const auto step = std::chrono::milliseconds(std::max(1, GetApp().GetScene().Frames().FrameIntervalMs()));
    for (auto done = std::chrono::milliseconds(0); done < time; done += step) {
        clock_.Advance(std::min(step, time - done));
        if (sandbox_) {
            sandbox_->Clock().Set(clock_.UtcNow());
        }
        QCoreApplication::processEvents();
    }
}

void AppDriver::Settle() {
    // The cap ends the loop when something animates without end: at 16 ms a frame, 400 frames are
    // 6.4 s on the clock.
    for (int frame = 0; frame < 400 && GetApp().GetScene().Frames().IsScheduled(); ++frame) {
        Advance(std::chrono::milliseconds(GetApp().GetScene().Frames().FrameIntervalMs()));
    }
    QCoreApplication::processEvents();
}

bool AppDriver::NetworkQuiet() const {
    return !airport_ || airport_->Services().NetworkIdle();
}

// Needs a running whole app. Each start makes new device services, so a reference kept over a
// Restart is to the old ones.
const device::DesktopAnalytics& AppDriver::Analytics() const {
    // The whole app always runs on the desktop device services the driver gave it.
    return static_cast<device::DesktopDeviceServices&>(airport_->Services().Device()).Analytics();
}

std::vector<sandbox::LoggedRequest> AppDriver::Requests() const {
    return sandbox_ ? sandbox_->Requests() : std::vector<sandbox::LoggedRequest>{};
}

bool AppDriver::WaitUntilNetworkQuiet(const std::function<bool()>& condition) {
    // Replies arrive in real time; the app's clock moves one frame per look, so that waiting does
    // not run its timers far ahead.
    const auto frame = std::chrono::milliseconds(std::max(1, GetApp().GetScene().Frames().FrameIntervalMs()));
    const bool quiet = test::WaitFor([&] {
        Advance(frame);
        return NetworkQuiet() && (!condition || condition());
    });
    // Settling runs timers that can undo the condition, so it is asked again below. The network is
    // not: quiet stays the answer from before the settle.
    Settle();
    return quiet && (!condition || condition());
}

bool AppDriver::WaitForRepliesNow(const std::function<bool()>& condition) {
    return test::WaitFor([&] {
        // Events are processed without Advance, so replies come in while timers on the driver's
        // clock stay where they are.
        QCoreApplication::processEvents();
        return NetworkQuiet() && (!condition || condition());
    });
}

QStringList AppDriver::VisibleTexts() const {
    return widgets::ShownTexts::All(GetApp().GetScene(), GetApp().Window());
}

bool AppDriver::Shows(const QString& text) const {
    return VisibleTexts().contains(text);
}

std::optional<QPointF> AppDriver::TextPoint(const QString& text) const {
    scene::SceneObject* object = FindVisibleText(text);
    if (!object) {
        return std::nullopt;
    }
    return object->mapToScene(QPointF(object->width() / 2, object->height() / 2));
}

scene::SceneObject* AppDriver::FindVisibleText(const QString& text) const {
    return widgets::ShownTexts::Find(GetApp().GetScene(), GetApp().Window(), text);
}

bool AppDriver::TapObject(scene::SceneObject& object, const QString& what, bool settle) {
    const QPointF point = object.mapToScene(QPointF(object.width() / 2, object.height() / 2));
    // Whatever takes the press there must be the target itself or what holds it: not a cover.
    QQuickItem* hit = ItemAt(GetApp().Window().contentItem(), point);
    bool reaches = false;
    // Climbs from the target: a label is reached when the button around it takes the press.
    for (QQuickItem* at = &object; at; at = at->parentItem()) {
        reaches = reaches || at == hit;
    }
    // Climbs from the item hit: a named object is also reached when something inside it takes the
    // press.
    for (QQuickItem* at = hit; at && !reaches; at = at->parentItem()) {
        reaches = at == &object;
    }
    if (!hit || !reaches) {
        ADD_FAILURE() << "Cannot tap " << what.toStdString() << ": it is covered"
                      << (hit ? " by " + hit->objectName().toStdString() : std::string(" or takes no taps"));
        return false;
    }
    QTest::mousePress(&GetApp().Window(), Qt::LeftButton, Qt::NoModifier, point.toPoint());
    Advance(std::chrono::milliseconds(50));
    QTest::mouseRelease(&GetApp().Window(), Qt::LeftButton, Qt::NoModifier, point.toPoint());
    if (settle) {
        Settle();
    } else {
        QCoreApplication::processEvents();
    }
    return true;
}

bool AppDriver::TapText(const QString& text) {
    scene::SceneObject* object = FindVisibleText(text);
    if (!object) {
        ADD_FAILURE() << "No visible text \"" << text.toStdString()
                      << "\"; shown: " << VisibleTexts().join(" | ").toStdString();
        return false;
    }
    return TapObject(*object, QStringLiteral("\"%1\"").arg(text));
}

scene::SceneObject* AppDriver::FindVisibleNamed(const QString& objectName) const {
    scene::SceneObject* found = nullptr;
    const QList<scene::SceneObject*> objects =
        GetApp().GetScene().Root()->findChildren<scene::SceneObject*>(objectName);
    for (scene::SceneObject* object : objects) {
        if (IsShown(*object, GetApp().Window())) {
            // No break here: with several shown objects of one name, the last one found wins.
            found = object;
        }
    }
    if (!found) {
        ADD_FAILURE() << "No visible object named " << objectName.toStdString();
    }
    return found;
}

bool AppDriver::TapNamed(const QString& objectName) {
    scene::SceneObject* found = FindVisibleNamed(objectName);
    return found && TapObject(*found, objectName);
}

bool AppDriver::TapTextNow(const QString& text) {
    scene::SceneObject* object = FindVisibleText(text);
    if (!object) {
        ADD_FAILURE() << "No visible text \"" << text.toStdString()
                      << "\"; shown: " << VisibleTexts().join(" | ").toStdString();
        return false;
    }
    return TapObject(*object, QStringLiteral("\"%1\"").arg(text), false);
}

bool AppDriver::TapNamedNow(const QString& objectName) {
    scene::SceneObject* found = FindVisibleNamed(objectName);
    return found && TapObject(*found, objectName, false);
}

// The web engine's items are walked too; see ShownTexts::ItemAt for why the type check is off.
__attribute__((no_sanitize("vptr"))) std::vector<QPointF> AppDriver::TapPoints() const {
    std::vector<QPointF> points;
    const QQuickWindow& window = GetApp().Window();
    const QRectF bounds(0, 0, window.width(), window.height());
    std::function<void(QQuickItem*)> collect = [&](QQuickItem * item) __attribute__((no_sanitize("vptr"))) {
        // Children are skipped too, since an item's hidden, disabled or transparent state carries
        // over to them in Qt Quick.
        if (!item->isVisible() || !item->isEnabled() || item->opacity() < 0.05) {
            return;
        }
        if (item->acceptedMouseButtons() != Qt::NoButton) {
            // Clipping comes before the centre is taken, so that a partly visible item is aimed at
            // where it shows: from x 300 to 500 in a window 375 wide the point is 337.5, not 400.
            const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).intersected(bounds);
            // The item itself must take the tap here. One whose centre is covered, even by its own
            // child, is left out; that child is visited on its own.
            if (!box.isEmpty() && ItemAt(window.contentItem(), box.center()) == item) {
                points.push_back(box.center());
            }
        }
        for (QQuickItem* child : item->childItems()) {
            collect(child);
        }
    };
    collect(window.contentItem());
    return points;
}

void AppDriver::TapAt(QPointF windowPoint) {
    const QQuickWindow& window = GetApp().Window();
    // Points outside are moved to the edge: x 400 in a window 375 wide becomes 374, the last
    // pixel.
    const QPoint point(std::clamp(int(windowPoint.x()), 0, window.width() - 1),
                       std::clamp(int(windowPoint.y()), 0, window.height() - 1));
    QTest::mousePress(&GetApp().Window(), Qt::LeftButton, Qt::NoModifier, point);
    Advance(std::chrono::milliseconds(50));
    QTest::mouseRelease(&GetApp().Window(), Qt::LeftButton, Qt::NoModifier, point);
}

void AppDriver::Drag(QPointF windowPoint, QPointF delta) {
    DragAndRest(windowPoint, delta, 0);
}

void AppDriver::Scroll(QPointF windowPoint, QPointF delta) {
    // The finger rests before it lifts: the velocity dies away and nothing glides on.
    DragAndRest(windowPoint, delta, 20);
}

void AppDriver::DragAndRest(QPointF windowPoint, QPointF delta, int restingFrames) {
    QTest::mousePress(&GetApp().Window(), Qt::LeftButton, Qt::NoModifier, windowPoint.toPoint());
    for (int step = 1; step <= 8; ++step) {
        // Divided as a double, because 1/8 in whole numbers would be 0. With a delta of 80 the
        // moves are 10 pixels apart, and the eight take 128 ms.
        QTest::mouseMove(&GetApp().Window(), (windowPoint + delta * (step / 8.0)).toPoint());
        Advance(std::chrono::milliseconds(16));
    }
    for (int frame = 0; frame < restingFrames; ++frame) {
        QTest::mouseMove(&GetApp().Window(), (windowPoint + delta).toPoint());
        Advance(std::chrono::milliseconds(16));
    }
    QTest::mouseRelease(&GetApp().Window(), Qt::LeftButton, Qt::NoModifier, (windowPoint + delta).toPoint());
}

void AppDriver::Resize(QSize size) {
    GetApp().Window().resize(size);
    Settle();
}

void AppDriver::SendKeys(const QString& text) {
    // Each character as the keyboard sends it, so that letters beyond ASCII (ä, ö) arrive as typed.
    for (const QChar character : text) {
        // Qt's key codes for Latin letters are those of the capitals, so a and A both give Key_A.
        // The case travels in the event's text.
        const int key = character.isLetter() ? Qt::Key(character.toUpper().unicode()) : Qt::Key(character.unicode());
        QTest::sendKeyEvent(QTest::Press, &GetApp().Window(), Qt::Key(key), QString(character), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, &GetApp().Window(), Qt::Key(key), QString(character), Qt::NoModifier);
    }
}

void AppDriver::Type(const QString& text) {
    SendKeys(text);
    Settle();
}

void AppDriver::TypeNow(const QString& text) {
    SendKeys(text);
    QCoreApplication::processEvents();
}

void AppDriver::Swipe(const QString& objectName, QPointF canvasDelta) {
    const QList<scene::SceneObject*> objects =
        GetApp().GetScene().Root()->findChildren<scene::SceneObject*>(objectName);
    if (objects.isEmpty()) {
        ADD_FAILURE() << "No object named " << objectName.toStdString();
        return;
    }
    // Takes the last object of that name without asking whether it is shown.
    scene::SceneObject* object = objects.back();
    const QPointF start = object->mapToScene(QPointF(object->width() / 2, object->height() / 2));
    const double scale = GetApp().GetScene().ScaleFactor();
    // Canvas units become window pixels and y is turned round, as it grows downwards in the
    // window: at a scale of 0.5, a delta of (0, 100) becomes (0, -50).
    const QPointF delta(canvasDelta.x() * scale, -canvasDelta.y() * scale);
    Drag(start, delta);
    Settle();
}

void AppDriver::Back() {
    QTest::keyClick(&GetApp().Window(), Qt::Key_Escape);
    Settle();
}

void AppDriver::BackNow() {
    QTest::keyClick(&GetApp().Window(), Qt::Key_Escape);
    QCoreApplication::processEvents();
}

QImage AppDriver::Screenshot() const {
    return GetApp().Window().grabWindow();
}

}  // namespace varnholm::testing
