/*
 * Starts the whole app in this process and lets a benchmark tap, wait and read texts in its
 * window. The constructor loads the settings, then builds the optional manual clock, the airport
 * and the window driver in that order, since each later part uses an earlier one. Waiting is built
 * on Pump, which spends real time, and Advance, which moves only the manual clock; Settle picks
 * between them.
 */
#include "tools/bench/AppUnderTest.h"

#include "app/AppSettings.h"
#include "app/BackendServices.h"
#include "platform/device/desktop/DesktopDeviceServices.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/ShownTexts.h"
#include "services/session/UserData.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQuickWindow>
#include <QThread>

#include <stdexcept>

namespace varnholm::bench {

AppUnderTest::AppUnderTest(const QString& settingsPath, bool manualClock) {
    QString error;
    const auto settings = AppSettings::Load(settingsPath, error);
    if (!settings) {
        throw std::runtime_error(error.toStdString());
    }
    if (manualClock) {
        manual_ = std::make_unique<ManualClock>(QDateTime::currentDateTimeUtc());
    }
    airport_ = std::make_unique<Airport>(Airport::Options{
        .settings = *settings,
        .clock = manual_.get(),
        .language = QStringLiteral("en"),
        .windowSize = QSize(375, 667),
        .device = std::make_unique<device::DesktopDeviceServices>(device::DeviceOptions{.useTheSystem = false}),
        .secureStore = nullptr,
        .beforeStart =
            [](BackendServices& services) {
                services.User()->SetIsFirstRun(false);
                services.User()->Save();
            },
    });
    driver_ = std::make_unique<WindowDriver>(Window(), [this] { RunFrame(); });
    Window().show();
}

AppUnderTest::~AppUnderTest() {
    // The driver refers to the window, which belongs to the app inside the airport, so it goes
    // first. The clock is released last, as a member declared before both.
    driver_.reset();
    airport_.reset();
}

QQuickWindow& AppUnderTest::Window() const {
    return GetApp().Window();
}

void AppUnderTest::Pump(std::chrono::milliseconds time) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < time.count()) {
        // The manual clock stands still while a request or the reading of its reply runs: a slow
        // reply must not be replaced by the next poll before it has arrived.
        if (manual_ && airport_->Services().NetworkIdle()) {
            Advance(std::chrono::milliseconds(GetApp().GetScene().Frames().FrameIntervalMs()));
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // The short sleep keeps the loop from using a full core while it waits.
        QThread::msleep(1);
    }
}

bool AppUnderTest::WaitUntilQuiet(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < limit.count()) {
        Pump(std::chrono::milliseconds(20));
        // An empty condition counts as met, so the call then waits for the network alone. The
        // check follows a pump of 20 ms, so pending events get a turn before the first answer.
        if (airport_->Services().NetworkIdle() && (!condition || condition())) {
            return true;
        }
    }
    return false;
}

bool AppUnderTest::Shows(const QString& text) const {
    return widgets::ShownTexts::Find(GetApp().GetScene(), Window(), text) != nullptr;
}

bool AppUnderTest::TapText(const QString& text) {
    scene::SceneObject* object = widgets::ShownTexts::Find(GetApp().GetScene(), Window(), text);
    if (!object) {
        return false;
    }
    // Taps the middle of the object, turned from its own coordinates into those of the scene: an
    // object of 80 x 20 is hit at its local point (40, 10).
    driver_->Tap(object->mapToScene(QPointF(object->width() / 2, object->height() / 2)));
    Settle(std::chrono::milliseconds(600));
    return true;
}

void AppUnderTest::Advance(std::chrono::milliseconds time) {
    if (!manual_) {
        return;
    }
    // At least 1 ms, because a step of zero would never end the loop.
    const auto step = std::chrono::milliseconds(std::max(1, GetApp().GetScene().Frames().FrameIntervalMs()));
    for (auto done = std::chrono::milliseconds(0); done < time; done += step) {
        // The last step is cut to what is left: with 16 ms frames, 600 ms takes 37 full steps and
        // one of 8 ms. Events are handled after each step, so that work due at one moment runs
        // before time moves on.
        manual_->Advance(std::min(step, time - done));
        QCoreApplication::processEvents();
    }
}

void AppUnderTest::Settle(std::chrono::milliseconds time) {
    if (manual_) {
        Advance(time);
        // Advancing takes hardly any real time, so a short pump follows for work that needs some.
        Pump(std::chrono::milliseconds(20));
    } else {
        Pump(time);
    }
}

void AppUnderTest::RunFrame() {
    GetApp().GetScene().Frames().RunFrame();
}

}  // namespace varnholm::bench
