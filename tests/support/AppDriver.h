#pragma once

#include "app/Airport.h"
#include "app/App.h"
#include "platform/time/Clock.h"
#include "tests/support/MemorySecureStore.h"
#include "tools/sandbox/Sandbox.h"

#include <QPointF>
#include <QStringList>

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

namespace varnholm::scene {
class SceneObject;
}

namespace varnholm {
class BackendServices;
}

namespace varnholm::device {
class DesktopAnalytics;
}

namespace varnholm::testing {

/// What a journey through the whole app starts from: the real services and every feature, against
/// a sandbox of the test's own whose clock follows the driver's.
struct WholeApp {
    QString language = QStringLiteral("en");
    /// False starts past the first-run screen, as a traveller who has opened the app before.
    bool firstRun = false;
    /// The sandbox's own options; its clock and language are set by the driver.
    sandbox::Sandbox::Options sandbox{.demoPassword = "Journey-Demo-1"};
};

/// Drives the whole app off screen on a manual clock, the way a traveller would: taps aimed at
/// visible text or at a named icon go through Qt's real hit-testing, so a tap on something hidden
/// or covered fails the test. Any QML warning, and any scene object or component alive after Stop,
/// fails it too; a failing test leaves a screenshot in journey-failures/.
class AppDriver {
public:
    /// The shell with what `options` registers, without services.
    explicit AppDriver(App::Options options = {});
    /// The whole app against its own sandbox.
    explicit AppDriver(WholeApp whole);
    ~AppDriver();
    AppDriver(const AppDriver&) = delete;
    AppDriver& operator=(const AppDriver&) = delete;

    /// Starts the app; stops a running one first. The options persist across restarts.
    void Start();
    void Stop();
    /// Stops and starts again in the same process, keeping the clock.
    void Restart();
    App& GetApp() const { return airport_ ? airport_->GetApp() : *app_; }
    /// The whole app's sandbox and services; only for a driver built from WholeApp.
    sandbox::Sandbox& Backend() const { return *sandbox_; }
    BackendServices& Services() const { return airport_->Services(); }
    /// The remembered logins in the stand-in keyring, which lives across restarts.
    const MemorySecureStore::Records& Keyring() const { return *keyring_; }
    /// What the running whole app handed to the analytics library, since it started, oldest first.
    const device::DesktopAnalytics& Analytics() const;
    /// The requests that reached the sandbox, oldest first, with their bodies.
    std::vector<sandbox::LoggedRequest> Requests() const;
    App::Options& Options() { return options_; }
    ManualClock& Clock() { return clock_; }

    /// Every text shown now, top to bottom: active, on screen and not transparent.
    QStringList VisibleTexts() const;
    bool Shows(const QString& text) const;
    /// The window point at the middle of the visible text, as a finger would aim at it; none when
    /// it is not shown. With `TapAt`, a tap on a control that may be disabled, such as a greyed button.
    std::optional<QPointF> TextPoint(const QString& text) const;
    /// Taps the visible text (its exact words); fails the test when it is hidden, covered or absent.
    bool TapText(const QString& text);
    /// Taps the scene object of that name ("MenuButton", "BackButton").
    bool TapNamed(const QString& objectName);
    void Type(const QString& text);
    /// The window points where a tap reaches something that takes it, one per such item, top first.
    std::vector<QPointF> TapPoints() const;
    /// Presses and releases at a window point, whatever is there.
    void TapAt(QPointF windowPoint);
    /// Drags from a window point by `delta` window pixels, in eight moves: a flick, which lists carry on
    /// with. `Scroll` holds still before letting go, so that the content stops where the finger did.
    void Drag(QPointF windowPoint, QPointF delta);
    void Scroll(QPointF windowPoint, QPointF delta);
    /// Resizes the window, as a rotation or a split screen would.
    void Resize(QSize size);
    /// Drags from the middle of the named object by `canvasDelta` (y up).
    void Swipe(const QString& objectName, QPointF canvasDelta);
    /// The Back key.
    void Back();

    /// The same steps without the settle that follows them: the clock moves only by the 50 ms a tap
    /// holds, or not at all, so that a rule with a time can be asserted at that time by stepping the
    /// clock with `Advance` in small steps. A settle runs frames until nothing moves, and while a
    /// spinner turns that can move the clock by many seconds.
    bool TapTextNow(const QString& text);
    bool TapNamedNow(const QString& objectName);
    void TypeNow(const QString& text);
    void BackNow();
    /// Runs the event loop until no request is in flight (and `condition` holds), leaving the clock
    /// where it is.
    bool WaitForRepliesNow(const std::function<bool()>& condition = {});
    /// Moves the clock on frame by frame, running every timer and animation due; while the app is
    /// stopped, moves the clock and the sandbox's at once, as time passing while the app is closed.
    void Advance(std::chrono::milliseconds time);
    /// Runs frames until nothing moves any more.
    void Settle();
    /// Runs the event loop until no request is in flight (and `condition` holds, when given); the
    /// whole app counts every request of its HTTP client, the shell alone only the condition.
    bool WaitUntilNetworkQuiet(const std::function<bool()>& condition = {});
    /// The screen as drawn now.
    QImage Screenshot() const;

private:
    scene::SceneObject* FindVisibleText(const QString& text) const;
    bool TapObject(scene::SceneObject& object, const QString& what, bool settle = true);
    scene::SceneObject* FindVisibleNamed(const QString& objectName) const;
    void SendKeys(const QString& text);
    /// Presses, moves by `delta` in eight frames, holds still for `restingFrames` more, and lets go.
    void DragAndRest(QPointF windowPoint, QPointF delta, int restingFrames);

    void StartWholeApp();
    bool NetworkQuiet() const;

    App::Options options_;
    std::optional<WholeApp> whole_;
    ManualClock clock_;
    std::unique_ptr<sandbox::Sandbox> sandbox_;
    std::shared_ptr<MemorySecureStore::Records> keyring_ = std::make_shared<MemorySecureStore::Records>();
    bool startedOnce_ = false;
    std::unique_ptr<Airport> airport_;
    std::unique_ptr<App> app_;
    int objectsBefore_ = 0;
    int componentsBefore_ = 0;
};

}  // namespace varnholm::testing
