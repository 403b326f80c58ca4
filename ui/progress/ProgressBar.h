#pragma once

#include "platform/rx/Disposable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/scene/Component.h"
#include "platform/widgets/Graphic.h"

#include <QColor>

namespace varnholm {

/// An indeterminate progress bar: a part that slides across the bar again and again, on a bar
/// tinted blue while it runs and navy after an error. A start after an error slides again.
class ProgressBar : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(varnholm::scene::SceneObject* barRect MEMBER barRect_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::Graphic* background MEMBER background_ REQUIRED)
    Q_PROPERTY(varnholm::scene::SceneObject* progressRect MEMBER progressRect_ REQUIRED)

public:
    /// One slide across the bar, in seconds.
    static constexpr double AnimationDuration = 1.0;
    static inline const QColor NormalColor{0, 116, 242, 100};
    static inline const QColor ErrorColor{12, 38, 69, 255};

    void StartIndeterminateProgress();
    void StopIndeterminateProgress();
    void SetErrorStatus();
    bool IsAnimating() const { return isAnimating_.Value(); }

protected:
    void OnCreated() override;
    void OnDestroying() override;

private:
    void Play();
    void Pause();
    void Step(double seconds);

    scene::SceneObject* barRect_ = nullptr;
    widgets::Graphic* background_ = nullptr;
    scene::SceneObject* progressRect_ = nullptr;
    rx::ReactiveProperty<bool> isAnimating_{false};
    rx::CompositeDisposable life_;
    /// The slide: its place within one pass, kept while paused so that a start resumes it.
    rx::Disposable indeterminateProgressTweener_;
    double phase_ = 0;
};

}  // namespace varnholm
