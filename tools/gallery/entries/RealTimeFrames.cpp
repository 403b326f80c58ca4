#include "tools/gallery/entries/RealTimeFrames.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace varnholm::gallery {

void RunInRealTime(Clock& clock, int limitMs, const std::function<bool()>& done) {
    constexpr int kFrameMs = 17;
    auto* manual = dynamic_cast<ManualClock*>(&clock);
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < limitMs) {
        QElapsedTimer frame;
        frame.start();
        if (manual) {
            manual->Advance(std::chrono::milliseconds(kFrameMs));
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, kFrameMs);
        if (const qint64 left = kFrameMs - frame.elapsed(); left > 0) {
            QThread::msleep(static_cast<unsigned long>(left));
        }
    }
}

}  // namespace varnholm::gallery
