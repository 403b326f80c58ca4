/*
 * Sends mouse events to a window and clocks them against its frameSwapped signal. The constructor
 * keeps a running count of frames, WaitForFrame compares that count before and after a short event
 * loop, TimeToFrame puts a clock around it, and Flick does so for each move of a drag. Window and
 * driver must both live while frames are drawn, since each refers to the other.
 */
#include "tools/bench/WindowDriver.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>

namespace varnholm::bench {

WindowDriver::WindowDriver(QQuickWindow& window, std::function<void()> runFrame)
    : window_(window), runFrame_(std::move(runFrame)) {
    QObject::connect(&window_, &QQuickWindow::frameSwapped, &window_, [this] { ++frames_; });
}

bool WindowDriver::WaitForFrame(int limitMs) {
    const int before = frames_;
    QEventLoop loop;
    const QMetaObject::Connection drawn =
        QObject::connect(&window_, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    // The loop ends on a frame or on this timer, so the frame count tells afterwards which it was.
    QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(drawn);
    return frames_ > before;
}

double WindowDriver::TimeToFrame(const std::function<void()>& input, int limitMs) {
    QElapsedTimer timer;
    timer.start();
    input();
    // Runs after the input and inside the clock, so the scene's own work is part of the time.
    if (runFrame_) {
        runFrame_();
    }
    if (!WaitForFrame(limitMs)) {
        return -1;
    }
    return double(timer.nsecsElapsed()) / 1e6;
}

std::vector<double> WindowDriver::Flick(int moves) {
    const qreal bottom = window_.height() * 0.85;
    const qreal top = window_.height() * 0.25;
    const qreal x = window_.width() / 2.0;
    QPointF finger(x, bottom);
    QTest::mousePress(&window_, Qt::LeftButton, Qt::NoModifier, finger.toPoint());
    std::vector<double> times;
    for (int move = 0; move < moves; ++move) {
        // In a window 800 high the finger goes from 680 to 200 in 40 moves, and the 41st lifts it
        // first. That lift and the new press are not timed.
        if (finger.y() - 12 < top) {
            QTest::mouseRelease(&window_, Qt::LeftButton, Qt::NoModifier, finger.toPoint());
            WaitForFrame(50);
            finger = QPointF(x, bottom);
            QTest::mousePress(&window_, Qt::LeftButton, Qt::NoModifier, finger.toPoint());
        }
        finger.ry() -= 12;
        const double time = TimeToFrame([&] { QTest::mouseMove(&window_, finger.toPoint()); }, 100);
        if (time >= 0) {
            times.push_back(time);
        }
    }
    QTest::mouseRelease(&window_, Qt::LeftButton, Qt::NoModifier, finger.toPoint());
    return times;
}

void WindowDriver::Tap(QPointF point) {
    QTest::mousePress(&window_, Qt::LeftButton, Qt::NoModifier, point.toPoint());
    // The release comes 50 ms after the press.
    QTest::mouseRelease(&window_, Qt::LeftButton, Qt::NoModifier, point.toPoint(), 50);
}

}  // namespace varnholm::bench
