#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/PointerHandler.h"
#include "platform/scene/ScenePtr.h"
#include "platform/widgets/Graphic.h"

#include <QColor>

#include <optional>

namespace varnholm::widgets {

/// One colour per state of a control, with a multiplier and the fade between them.
struct ColorBlock {
    QColor normal = Qt::white;
    QColor highlighted = QColor(245, 245, 245);
    QColor pressed = QColor(200, 200, 200);
    QColor selected = QColor(245, 245, 245);
    QColor disabled = QColor(200, 200, 200, 128);
    double colorMultiplier = 1;
    double fadeDuration = 0.1;
    bool operator==(const ColorBlock&) const = default;
};

/// The base of everything the finger operates: it tracks the normal, highlighted, pressed,
/// selected and disabled states and shows each as a colour of its target graphic.
class Selectable : public scene::Component, public scene::PointerHandler, public scene::SelectHandler {
    Q_OBJECT
    Q_PROPERTY(bool interactable READ IsInteractableSelf WRITE SetInteractable NOTIFY stateChanged)
    Q_PROPERTY(varnholm::widgets::Graphic* targetGraphic READ TargetGraphic WRITE SetTargetGraphic NOTIFY stateChanged)
    Q_PROPERTY(QColor normalColor READ NormalColor WRITE SetNormalColor NOTIFY stateChanged)
    Q_PROPERTY(QColor pressedColor READ PressedColor WRITE SetPressedColor NOTIFY stateChanged)
    Q_PROPERTY(QColor disabledColor READ DisabledColor WRITE SetDisabledColor NOTIFY stateChanged)
    Q_PROPERTY(double fadeDuration READ FadeDuration WRITE SetFadeDuration NOTIFY stateChanged)

public:
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

    bool IsInteractableSelf() const { return interactable_; }
    void SetInteractable(bool interactable);
    /// Interactable itself and not held back by a canvas group above it.
    bool IsInteractable() const;
    Graphic* TargetGraphic() const { return target_.get(); }
    void SetTargetGraphic(Graphic* graphic);
    const ColorBlock& Colors() const { return colors_; }
    /// A new colour block shows the current state in its colour, with a fade.
    void SetColors(const ColorBlock& colors);
    QColor NormalColor() const { return colors_.normal; }
    QColor PressedColor() const { return colors_.pressed; }
    QColor DisabledColor() const { return colors_.disabled; }
    double FadeDuration() const { return colors_.fadeDuration; }
    void SetNormalColor(const QColor& color);
    void SetPressedColor(const QColor& color);
    void SetDisabledColor(const QColor& color);
    void SetFadeDuration(double seconds);

    State CurrentState() const;
    bool IsPressed() const { return pressed_; }
    /// Shows the current state's look at once, without a fade.
    void ApplyStateInstantly();

    bool CatchesPointer() const override { return true; }
    void OnPointerDown(const scene::PointerEvent& event) override;
    void OnPointerUp(const scene::PointerEvent& event) override;
    void OnPointerClick(const scene::PointerEvent& event) override { Q_UNUSED(event); }
    void OnSelect() override { Refresh(false); }
    void OnDeselect() override { Refresh(false); }

signals:
    void stateChanged();

protected:
    /// Shows `state`; the default tints the target graphic with the block's colour.
    virtual void DoStateTransition(State state, bool instant);
    /// Whether pressing the control also selects it (text fields do; buttons do not keep focus).
    virtual bool SelectsOnPress() const { return false; }
    void OnShown() override { Refresh(true); }
    void OnHidden() override { pressed_ = false; }
    void Refresh(bool instant);

private:
    bool interactable_ = true;
    bool pressed_ = false;
    scene::ScenePtr<Graphic> target_;
    ColorBlock colors_;
    std::optional<State> shownState_;
};

}  // namespace varnholm::widgets
