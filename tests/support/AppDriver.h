#pragma once

#include "app/App.h"
#include "platform/time/Clock.h"

#include <QPointF>
#include <QStringList>

#include <chrono>
#include <memory>

namespace varnholm::scene {
class SceneObject;
}

namespace varnholm::testing {

/// Drives the whole app off screen on a manual clock, the way a traveller would: taps aimed at
/// visible text or at a named icon go through Qt's real hit-testing, so a tap on something hidden
/// or covered fails the test. Any QML warning, and any scene object alive after Stop, fails it too;
/// a failing test leaves a screenshot in journey-failures/.
class AppDriver {
public:
    explicit AppDriver(App::Options options = {});
    ~AppDriver();
    AppDriver(const AppDriver&) = delete;
    AppDriver& operator=(const AppDriver&) = delete;

    /// Starts the app; stops a running one first. The options persist across restarts.
    void Start();
    void Stop();
    /// Stops and starts again in the same process, keeping the clock.
    void Restart();
    App& GetApp() const { return *app_; }
    App::Options& Options() { return options_; }
    ManualClock& Clock() { return clock_; }

    /// Every text shown now, top to bottom: active, on screen and not transparent.
    QStringList VisibleTexts() const;
    bool Shows(const QString& text) const;
    /// Taps the visible text (its exact words); fails the test when it is hidden, covered or absent.
    bool TapText(const QString& text);
    /// Taps the scene object of that name ("MenuButton", "BackButton").
    bool TapNamed(const QString& objectName);
    void Type(const QString& text);
    /// Drags from the middle of the named object by `canvasDelta` (y up).
    void Swipe(const QString& objectName, QPointF canvasDelta);
    /// The Back key.
    void Back();
    /// Moves the clock on frame by frame, running every timer and animation due.
    void Advance(std::chrono::milliseconds time);
    /// Runs frames until nothing moves any more.
    void Settle();
    /// Runs the event loop until no request is in flight (and `condition` holds, when given).
    bool WaitUntilNetworkQuiet(const std::function<bool()>& condition = {});
    /// The screen as drawn now.
    QImage Screenshot() const;

private:
    scene::SceneObject* FindVisibleText(const QString& text) const;
    bool TapObject(scene::SceneObject& object, const QString& what);

    App::Options options_;
    ManualClock clock_;
    std::unique_ptr<App> app_;
    int objectsBefore_ = 0;
};

}  // namespace varnholm::testing
