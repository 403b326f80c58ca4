/*
 * Drives a graphic's colour through a list of timed steps with one frame callback for the whole
 * run. The callback outlives the call that starts it, so the progress and the subscription's
 * handle sit in shared pointers.
 */
#include "ui/controls/ColorFade.h"

#include "platform/scene/FrameLoop.h"
#include "platform/scene/Scene.h"

#include <QPointer>

#include <algorithm>
#include <memory>

namespace varnholm::ColorFade {
namespace {

QColor Mix(const QColor& from, const QColor& to, double t) {
    auto channel = [t](float a, float b) { return a + (b - a) * static_cast<float>(t); };
    return QColor::fromRgbF(channel(from.redF(), to.redF()), channel(from.greenF(), to.greenF()),
                            channel(from.blueF(), to.blueF()), channel(from.alphaF(), to.alphaF()));
}

}  // namespace

rx::Disposable Run(widgets::Graphic* graphic, std::vector<Step> steps, QEasingCurve curve) {
    if (!graphic || steps.empty()) {
        return {};
    }
    scene::Scene* scene = graphic->GetScene();
    double total = 0;
    for (const Step& step : steps) {
        total += step.seconds;
    }
    // Without a scene there is no frame clock, and a total of 0 would be divided by further down.
    if (!scene || total <= 0) {
        graphic->SetColor(steps.back().color);
        return {};
    }
    struct State {
        QColor start;
        double elapsed = 0;
    };
    auto state = std::make_shared<State>(State{graphic->Color()});
    // Becomes null when the graphic is destroyed, which lets the callback end itself.
    QPointer<widgets::Graphic> target(graphic);
    // Made before the subscription so that the callback can capture it and dispose its own
    // subscription.
    auto handle = std::make_shared<rx::Disposable>();
    *handle = scene->Frames().EveryFrame([=](const scene::FrameInfo& frame) {
        if (!target) {
            handle->Dispose();
            return;
        }
        // Capped at the total, so a long last frame still ends exactly on the end of the curve.
        state->elapsed = std::min(total, state->elapsed + frame.deltaSeconds);
        // The curve runs over the whole fade; each step takes its share of the eased time.
        double at = curve.valueForProgress(state->elapsed / total) * total;
        QColor from = state->start;
        // With linear steps of 1 s and 3 s and 2.5 s elapsed, the first step uses up 1 s, leaving
        // 1.5 s: the colour is halfway from the first step's to the second's. The last step also
        // takes any time beyond its length, and the clamp holds a curve that overshoots.
        for (const Step& step : steps) {
            if (at <= step.seconds || &step == &steps.back()) {
                const double t = step.seconds > 0 ? std::clamp(at / step.seconds, 0.0, 1.0) : 1.0;
                target->SetColor(Mix(from, step.color, t));
                break;
            }
            at -= step.seconds;
            from = step.color;
        }
        if (state->elapsed >= total) {
            handle->Dispose();
        }
    });
    return rx::Disposable([handle] { handle->Dispose(); });
}

}  // namespace varnholm::ColorFade
