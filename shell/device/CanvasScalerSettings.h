#pragma once

#include "platform/scene/Component.h"

#include <QSizeF>

#include <vector>

namespace varnholm {

namespace scene {
class Scene;
}

/// Chooses how the shell's canvases scale from their 375 x 667 reference when it is created, and
/// again whenever the window changes shape: a screen narrower than that shape scales by width, so
/// nothing is cut at the sides; any other screen scales by height, so a tall layout fits.
class CanvasScalerSettings : public scene::Component {
    Q_OBJECT

public:
    /// 0 (scale by width) when width × 667 < height × 375, else 1 (scale by height).
    static double MatchFor(QSizeF screen);

    /// The canvases it sets; its own canvas when none was given.
    std::vector<scene::Scene*> _canvasScalers;

protected:
    void OnCreated() override;
    void OnResized() override;

private:
    void ApplyMatch();
};

}  // namespace varnholm
