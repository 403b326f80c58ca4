#pragma once

#include "shell/screens/TransitionArgs.h"

#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"

#include <QPointer>

#include <functional>

namespace varnholm::scene {
class Scene;
}

namespace varnholm::widgets {
class Graphic;
class Picture;
}  // namespace varnholm::widgets

namespace varnholm {

/// The result screens' reveal: the icon's mask empties over 1.5 s while the title and the
/// description fade in from 0.2 s over 0.5 s. Driven by the scene's frames.
class RevealAnimation {
public:
    static constexpr double kDuration = 1.5;

    RevealAnimation(widgets::Picture* mask, widgets::Graphic* title, widgets::Graphic* description)
        : mask_(mask), title_(title), description_(description) {}

    /// Shows the start of the reveal at once: a full mask and invisible texts.
    void ResetLook();

    /// Plays the reveal; the stream reports progress and completes at its end, then `onEnd` runs.
    rx::Observable<TransitionArgs> Play(scene::Scene& scene, std::function<void()> onEnd);

    void Stop() { frames_.Dispose(); }
    bool IsRunning() const { return running_; }

private:
    void Show(double elapsed);

    QPointer<widgets::Picture> mask_;
    QPointer<widgets::Graphic> title_;
    QPointer<widgets::Graphic> description_;
    rx::Disposable frames_;
    bool running_ = false;
};

}  // namespace varnholm
