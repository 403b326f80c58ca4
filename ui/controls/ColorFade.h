#pragma once

#include "platform/rx/Disposable.h"
#include "platform/widgets/Graphic.h"

#include <QColor>
#include <QEasingCurve>

#include <vector>

namespace varnholm::ColorFade {

/// One leg of a fade: to `color` over `seconds`.
struct Step {
    QColor color;
    double seconds = 0;
};

/// Fades the graphic's own colour through the steps in turn on the scene's frame clock, eased as
/// `curve` says over the whole run. The returned handle stops it where it is; a graphic that is
/// not in a scene takes the last colour at once.
[[nodiscard]] rx::Disposable Run(widgets::Graphic* graphic, std::vector<Step> steps,
                                 QEasingCurve curve = QEasingCurve::Linear);

}  // namespace varnholm::ColorFade
