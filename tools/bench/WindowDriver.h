#pragma once

#include <QPointF>

#include <functional>
#include <vector>

class QQuickWindow;

namespace varnholm::bench {

/// Feeds a window input and times how long it takes to draw what the input changed. The app's own
/// scene does its per-frame work in `runFrame`; a stock Qt Quick window needs none.
class WindowDriver {
public:
    explicit WindowDriver(QQuickWindow& window, std::function<void()> runFrame = {});

    /// Waits until the window draws its next frame; false when none comes within `limitMs`.
    bool WaitForFrame(int limitMs);
    /// Milliseconds from the input to the drawn frame that shows it; negative when nothing is drawn.
    double TimeToFrame(const std::function<void()>& input, int limitMs = 200);
    /// Drags the content upwards `moves` times, 12 px a move, lifting the finger near the top and
    /// putting it down again near the bottom; the time to frame of each move that drew one.
    std::vector<double> Flick(int moves);
    /// How many frames the window has drawn since the driver was made.
    int FramesDrawn() const { return frames_; }
    void Tap(QPointF point);

private:
    QQuickWindow& window_;
    std::function<void()> runFrame_;
    int frames_ = 0;
};

}  // namespace varnholm::bench
