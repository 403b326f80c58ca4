#pragma once

#include "app/Airport.h"
#include "platform/time/Clock.h"
#include "tools/bench/WindowDriver.h"

#include <QString>

#include <chrono>
#include <functional>
#include <memory>

namespace varnholm::bench {

/// The whole optimised app against a running sandbox, as the benchmark drives it: past the first
/// run, in English, at 375 x 667. On the manual clock the benchmark moves time itself, so that
/// timers and polls run only when it lets them; the system clock is for measuring a real start.
class AppUnderTest {
public:
    AppUnderTest(const QString& settingsPath, bool manualClock);
    ~AppUnderTest();
    AppUnderTest(const AppUnderTest&) = delete;
    AppUnderTest& operator=(const AppUnderTest&) = delete;

    App& GetApp() const { return airport_->GetApp(); }
    QQuickWindow& Window() const;
    WindowDriver& Driver() { return *driver_; }

    /// Runs the event loop for `time` of real time; the manual clock moves along frame by frame
    /// while no request is in flight.
    void Pump(std::chrono::milliseconds time);
    /// Pumps until `condition` holds and no request is in flight; false after `limit`.
    bool WaitUntilQuiet(const std::function<bool()>& condition,
                        std::chrono::milliseconds limit = std::chrono::seconds(20));
    bool Shows(const QString& text) const;
    /// Taps the drawn text; false when it is not drawn.
    bool TapText(const QString& text);
    /// Moves the manual clock on by `time`, one frame at a time.
    void Advance(std::chrono::milliseconds time);
    /// Lets `time` pass on the app's clock: at once on the manual clock, in real time otherwise.
    void Settle(std::chrono::milliseconds time);
    /// Runs one frame of the scene now.
    void RunFrame();

private:
    std::unique_ptr<ManualClock> manual_;
    std::unique_ptr<Airport> airport_;
    std::unique_ptr<WindowDriver> driver_;
};

}  // namespace varnholm::bench
