/*
 * Sets up a QML engine, a window and a scene on a manual clock, sends Qt input events to the
 * window, and checks for leaks and unexpected warnings when it is torn down. RunFrames moves the
 * scene along by advancing the clock, while Qt's own drawing follows real time and is waited for
 * in DrainDrawing. Pointer helpers first turn an object and a relative position into a window
 * point. The collected warnings and the replaced message handler are file-wide, not kept per
 * harness.
 */
#include "tests/support/SceneHarness.h"

#include "platform/scene/Component.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/QmlTypes.h"
#include "platform/widgets/TextElement.h"
#include "tests/support/WebEngineNoise.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QKeyEvent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>

namespace varnholm::testing {

namespace {

QStringList capturedWarnings;
QtMessageHandler previousHandler = nullptr;

void CaptureWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg || type == QtCriticalMsg) {
        capturedWarnings.append(message);
    }
    if (previousHandler) {
        previousHandler(type, context, message);
    }
}

}  // namespace

// Passes a reference to `ownClock_` before that member is built. This works because the other
// constructor only binds the reference at first, and `ownClock_` is declared, and so built, ahead
// of the other members.
SceneHarness::SceneHarness(QSize windowSize, QUrl templateRoot, QString pictureRoot)
    : SceneHarness(ownClock_, windowSize, std::move(templateRoot), std::move(pictureRoot)) {}

SceneHarness::SceneHarness(ManualClock& clock, QSize windowSize, QUrl templateRoot, QString pictureRoot)
    : clock_(clock) {
    RegisterPlatformQmlTypes();
    RegisterPlatformFonts();
    // Counted before the scene exists, so that objects already alive by then are not taken for
    // leaks at the end.
    objectsBefore_ = scene::SceneObject::LiveCount();
    componentsBefore_ = scene::Component::LiveCount();
    capturedWarnings.clear();
    // Installed ahead of the engine, window and scene, so that warnings from their setup are
    // caught too.
    previousHandler = qInstallMessageHandler(CaptureWarnings);
    engine_ = std::make_unique<QQmlEngine>();
    window_ = std::make_unique<QQuickWindow>();
    window_->resize(windowSize);
    QObject::connect(window_.get(), &QQuickWindow::frameSwapped, [this] { ++framesDrawn_; });
    scene::Scene::Options options;
    options.templateRoot = std::move(templateRoot);
    options.pictureRoot = std::move(pictureRoot);
    scene_ = std::make_unique<scene::Scene>(*window_, *engine_, clock_, options);
    window_->show();
    window_->requestActivate();
    if (!QTest::qWaitForWindowExposed(window_.get())) {
        ADD_FAILURE() << "The offscreen window was never exposed";
    }
    RunFrames(1);
}

SceneHarness::~SceneHarness() {
    scene_->Shutdown();
    scene_.reset();
    window_.reset();
    engine_.reset();
    // Runs pending deleteLater calls now; objects waiting for them would otherwise still count as
    // alive below. The handler is put back only afterwards, so warnings from the teardown are
    // caught as well.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    qInstallMessageHandler(previousHandler);
    EXPECT_EQ(scene::SceneObject::LiveCount(), objectsBefore_) << "scene objects outlived their scene";
    EXPECT_EQ(scene::Component::LiveCount(), componentsBefore_) << "components outlived their scene";
    for (const QString& warning : capturedWarnings) {
        const auto matches = [&warning](const QString& fragment) { return warning.contains(fragment); };
        const bool expected =
            testing::IsWebEngineNoise(warning) || std::any_of(expected_.begin(), expected_.end(), matches);
        if (!expected) {
            ADD_FAILURE() << "Unexpected warning: " << warning.toStdString();
        }
    }
}

scene::SceneObject* SceneHarness::Root() const {
    return scene_->Root();
}

const QStringList& SceneHarness::Warnings() const {
    return capturedWarnings;
}

scene::SceneObject* SceneHarness::NewObject(const QString& name, scene::SceneObject* parent) {
    auto* object = new scene::SceneObject();
    object->SetName(name);
    object->SetParent(parent ? parent : Root());
    return object;
}

void SceneHarness::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        // The clock moves first, so events posted by that tick are handled within the same frame.
        clock_.Advance(Clock::Duration(scene_->Frames().FrameIntervalMs()));
        QCoreApplication::processEvents();
    }
}

// A result below `limit` means that the loop went to sleep; a result equal to it may mean that
// frames were still scheduled.
int SceneHarness::Settle(int limit) {
    int frames = 0;
    while (scene_->Frames().IsScheduled() && frames < limit) {
        RunFrames(1);
        ++frames;
    }
    return frames;
}

QPointF SceneHarness::WindowPoint(const scene::SceneObject& object, QPointF relative) const {
    const QPointF size = object.Size();
    return object.LocalToWindow(QPointF(size.x() * relative.x(), size.y() * relative.y()));
}

void SceneHarness::Tap(const scene::SceneObject& object) {
    const QPointF point = WindowPoint(object);
    Press(point);
    Release(point);
}

void SceneHarness::Press(QPointF windowPoint) {
    QTest::mousePress(window_.get(), Qt::LeftButton, Qt::NoModifier, windowPoint.toPoint());
}

void SceneHarness::MoveTo(QPointF windowPoint) {
    QTest::mouseMove(window_.get(), windowPoint.toPoint());
}

void SceneHarness::Release(QPointF windowPoint) {
    QTest::mouseRelease(window_.get(), Qt::LeftButton, Qt::NoModifier, windowPoint.toPoint());
}

void SceneHarness::Drag(const scene::SceneObject& object, QPointF canvasDelta, int steps, bool release) {
    const QPointF start = WindowPoint(object);
    const double scale = scene_->ScaleFactor();
    // Canvas units become window pixels, and y flips because it grows upwards on the canvas and
    // downwards in the window: at a scale of 2, a delta of (10, 30) moves the pointer by (20,
    // -60).
    const QPointF windowDelta(canvasDelta.x() * scale, -canvasDelta.y() * scale);
    Press(start);
    RunFrames(1);
    for (int step = 1; step <= steps; ++step) {
        // Each point is worked out from the start, not from the last point, so rounding to whole
        // pixels does not add up. With 6 steps, step 3 lies halfway.
        MoveTo(start + windowDelta * (double(step) / steps));
        RunFrames(1);
    }
    if (release) {
        Release(start + windowDelta);
    }
}

void SceneHarness::Wheel(const scene::SceneObject& object, int notches) {
    const QPointF point = WindowPoint(object);
    // Qt reports 120 for one usual wheel notch, so 2 notches send 240 and -1 sends -120.
    QWheelEvent event(point, window_->mapToGlobal(point), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QGuiApplication::sendEvent(window_.get(), &event);
}

scene::SceneObject* SceneHarness::FindVisibleText(const QString& text) const {
    const scene::CanvasRect canvas{0, 0, scene_->CanvasSize().width(), scene_->CanvasSize().height()};
    for (widgets::TextElement* element : Root()->GetComponentsInChildren<widgets::TextElement>()) {
        scene::SceneObject* object = element->Object();
        if (!element->IsShown() || element->Text() != text || object->IsDestroyed()) {
            continue;
        }
        const scene::CanvasRect rect = object->WorldRect();
        // Touching an edge is not enough: on a canvas 375 wide, a text that starts at x = 375 is
        // off it.
        const bool onCanvas =
            rect.Right() > canvas.x && rect.x < canvas.Right() && rect.Top() > canvas.y && rect.y < canvas.Top();
        double opacity = 1;
        // Opacity multiplies down the item tree, so a parent at 0 hides a text whose own opacity
        // is 1.
        for (const QQuickItem* item = object; item; item = item->parentItem()) {
            opacity *= item->opacity();
        }
        if (onCanvas && object->isVisible() && opacity > 0) {
            return object;
        }
    }
    return nullptr;
}

bool SceneHarness::TapText(const QString& text) {
    const scene::SceneObject* object = FindVisibleText(text);
    if (object) {
        Tap(*object);
    }
    return object != nullptr;
}

bool SceneHarness::SaveScreenshot(const QString& path) const {
    return window_->grabWindow().save(path);
}

void SceneHarness::DrainDrawing() {
    for (int round = 0; round < 20; ++round) {
        const int before = framesDrawn_;
        QTest::qWait(20);
        // A wait without a new frame means that drawing has come to rest. The limit of 20 rounds
        // ends the wait after about 400 ms if something keeps redrawing.
        if (framesDrawn_ == before) {
            return;
        }
    }
}

void SceneHarness::KeyClick(int key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QGuiApplication::sendEvent(window_.get(), &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QGuiApplication::sendEvent(window_.get(), &release);
}

void SceneHarness::TypeText(const QString& text) {
    for (const QChar character : text) {
        // Qt's key numbers for Latin letters are their upper-case codes: "a" goes out as key 65
        // with the text "a". Characters that are neither letters nor numbers are carried by the
        // text alone.
        const int key = character.isLetterOrNumber() ? int(character.toUpper().unicode()) : int(Qt::Key_unknown);
        KeyClick(key, QString(character));
    }
}

void SceneHarness::PressMouseBack() {
    const QPointF point(window_->width() / 2.0, window_->height() / 2.0);
    QTest::mousePress(window_.get(), Qt::BackButton, Qt::NoModifier, point.toPoint());
    QTest::mouseRelease(window_.get(), Qt::BackButton, Qt::NoModifier, point.toPoint());
}

}  // namespace varnholm::testing
