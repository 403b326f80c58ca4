#pragma once

#include "platform/layout/LayoutElement.h"
#include "platform/scene/Component.h"

namespace varnholm {

/// The strip at the top of the title bar that the system's status bar draws over. It asks for a
/// translucent status bar over the app and a visible navigation bar, and again whenever the app
/// regains focus or resumes, since the platform forgets them.
class StatusBar : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(varnholm::layout::LayoutElement* layoutElement MEMBER _layoutElement)

public:
    /// The strip's height in canvas units.
    double Height() const;
    /// The strip's height in pixels: the part of the screen above the safe area, which is where
    /// the system draws its status bar (on an Android phone 25 density-independent pixels).
    double HeightInPixels() const;

    layout::LayoutElement* _layoutElement = nullptr;

protected:
    void OnCreated() override;
    void OnFocusChanged(bool hasFocus) override;
    void OnPauseChanged(bool paused) override;

private:
    void ApplySystemBars(bool forget);
};

}  // namespace varnholm
