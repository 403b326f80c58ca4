#pragma once

#include "platform/scene/ScenePtr.h"
#include "platform/widgets/Button.h"

#include <QColor>

namespace varnholm {

/// The text button's button: besides its colour block for the background and the other graphics,
/// it gives the foreground and the border colours of their own per state, and shows a disabled-click
/// area over itself while it looks disabled, so that a disabled button still answers a tap.
class MultiHighlightButton : public widgets::Button {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::Graphic* foregroundTargetGraphic MEMBER foregroundTarget_)
    Q_PROPERTY(varnholm::widgets::Graphic* borderTargetGraphic MEMBER borderTarget_)
    Q_PROPERTY(varnholm::widgets::Button* disabledClickArea MEMBER disabledClickArea_)

public:
    QColor ForegroundNormalColor = Qt::white;
    QColor ForegroundPressedColor = Qt::white;
    QColor ForegroundDisabledColor = Qt::white;
    QColor BorderNormalColor = Qt::white;
    QColor BorderPressedColor = Qt::white;
    QColor BorderDisabledColor = Qt::white;

    /// The graphics that take the foreground and the border colours; either may be missing.
    widgets::Graphic* ForegroundTargetGraphic() const { return foregroundTarget_; }
    widgets::Graphic* BorderTargetGraphic() const { return borderTarget_; }
    widgets::Button* DisabledClickArea() const { return disabledClickArea_; }
    /// Shows the state's look at once: disabled when `enabled` is false, else the current state.
    void ResetSelectionState(bool enabled);

protected:
    void DoStateTransition(State state, bool instant) override;

private:
    widgets::Graphic* foregroundTarget_ = nullptr;
    widgets::Graphic* borderTarget_ = nullptr;
    widgets::Button* disabledClickArea_ = nullptr;
};

}  // namespace varnholm
