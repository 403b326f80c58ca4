#pragma once

#include "platform/rx/Disposable.h"
#include "platform/scene/Component.h"
#include "platform/widgets/Graphic.h"

namespace varnholm {

/// A scroll bar that shows while its content moves and fades out a second after it rests.
class ScrollBarHider : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::Graphic* target MEMBER target_ REQUIRED)

public:
    static constexpr double FadeInSeconds = 0.15;
    static constexpr double FadeOutSeconds = 0.3;
    /// How long a resting bar stays.
    static constexpr double RestSeconds = 1.0;

    bool IsVisible() const { return visible_; }

protected:
    void OnCreated() override;
    void OnDestroying() override;

private:
    void Moved();
    void Fade(double alpha, double seconds);
    double Now() const;

    widgets::Graphic* target_ = nullptr;
    bool visible_ = true;
    double visibleAlpha_ = 1;
    double lastMovement_ = 0;
    rx::Disposable fade_;
    rx::Disposable watch_;
    rx::Disposable movement_;
};

}  // namespace varnholm
