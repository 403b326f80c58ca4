#pragma once

#include "platform/scene/Geometry.h"
#include "platform/time/Clock.h"

#include <QPointF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>

class QQmlEngine;
class QQuickWindow;

namespace varnholm::scene {
class Scene;
class SceneObject;
}  // namespace varnholm::scene

namespace varnholm::testing {

/// A scene on an offscreen window (software renderer) driven by a manual clock, with real pointer
/// and key events aimed at scene objects. Warnings logged while it lives fail the test unless
/// expected; scene objects left alive after it fail the test too.
class SceneHarness {
public:
    explicit SceneHarness(QSize windowSize = QSize(375, 667),
                          QUrl templateRoot = QUrl(QStringLiteral("qrc:/test-templates/")),
                          QString pictureRoot = QStringLiteral(":/test-pictures/"));
    /// The same on a clock that the test also hands to the code under test.
    SceneHarness(ManualClock& clock, QSize windowSize, QUrl templateRoot, QString pictureRoot);
    ~SceneHarness();
    SceneHarness(const SceneHarness&) = delete;
    SceneHarness& operator=(const SceneHarness&) = delete;

    scene::Scene& GetScene() const { return *scene_; }
    ManualClock& Clock() { return clock_; }
    QQuickWindow& Window() const { return *window_; }
    QQmlEngine& Engine() const { return *engine_; }
    scene::SceneObject* Root() const;

    /// A new empty object under `parent` (the canvas when null) with the given rectangle.
    scene::SceneObject* NewObject(const QString& name, scene::SceneObject* parent = nullptr);

    /// Moves the clock one frame interval forward `count` times.
    void RunFrames(int count = 1);
    /// Runs frames until the loop sleeps (at most `limit` frames); returns how many ran.
    int Settle(int limit = 400);

    /// A point of `object` in window pixels; `relative` (0..1, y up) picks where inside it.
    QPointF WindowPoint(const scene::SceneObject& object, QPointF relative = {0.5, 0.5}) const;
    void Tap(const scene::SceneObject& object);
    void Press(QPointF windowPoint);
    void MoveTo(QPointF windowPoint);
    void Release(QPointF windowPoint);
    /// Presses `object`, moves by `canvasDelta` (y up) in `steps`, one frame each, and releases.
    void Drag(const scene::SceneObject& object, QPointF canvasDelta, int steps = 6, bool release = true);
    /// Rolls the wheel over `object`; positive notches roll away from the user.
    void Wheel(const scene::SceneObject& object, int notches);
    void KeyClick(int key, const QString& text = {});
    /// Types every character of `text` as its own key press and release.
    void TypeText(const QString& text);
    void PressMouseBack();

    /// The object of the first shown text element whose visible text is `text` and which lies at
    /// least partly on the canvas, or null.
    scene::SceneObject* FindVisibleText(const QString& text) const;
    /// Taps the visible text `text`; false when no such text is on screen.
    bool TapText(const QString& text);
    /// Saves what the window shows (for a failing journey).
    bool SaveScreenshot(const QString& path) const;

    /// Lets Qt finish the drawing it has scheduled; Qt paces drawing on real time, not our clock.
    void DrainDrawing();
    /// Frames Qt rendered (drew) so far.
    int FramesDrawn() const { return framesDrawn_; }
    /// Lets a warning containing `fragment` pass without failing the test.
    void ExpectWarning(const QString& fragment) { expected_.append(fragment); }
    const QStringList& Warnings() const;

private:
    ManualClock ownClock_;
    ManualClock& clock_;
    std::unique_ptr<QQmlEngine> engine_;
    std::unique_ptr<QQuickWindow> window_;
    std::unique_ptr<scene::Scene> scene_;
    QStringList expected_;
    int framesDrawn_ = 0;
    int objectsBefore_ = 0;
    int componentsBefore_ = 0;
};

}  // namespace varnholm::testing
