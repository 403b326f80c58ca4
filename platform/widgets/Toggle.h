#pragma once

#include "platform/rx/Subject.h"
#include "platform/widgets/Selectable.h"

#include <QList>
#include <QPointer>

namespace varnholm::widgets {

class ToggleGroup;

/// An on/off control: a tap flips it, and its graphic (the check mark) shows while it is on.
/// In a group, turning one on turns the others off.
class Toggle : public Selectable {
    Q_OBJECT
    Q_PROPERTY(bool isOn READ IsOn WRITE SetIsOn NOTIFY valueChanged)
    Q_PROPERTY(varnholm::widgets::Graphic* graphic READ GetGraphic WRITE SetGraphic NOTIFY valueChanged)
    Q_PROPERTY(varnholm::widgets::ToggleGroup* group READ Group WRITE SetGroup NOTIFY valueChanged)

public:
    ~Toggle() override;

    bool IsOn() const { return isOn_; }
    /// Sets the state and reports it when it changed.
    void SetIsOn(bool on);
    /// Sets the state without reporting it.
    void SetIsOnWithoutNotify(bool on);
    /// The state on every change.
    rx::Observable<bool> ValueChanged() const { return changes_.AsObservable(); }

    Graphic* GetGraphic() const { return graphic_.get(); }
    void SetGraphic(Graphic* graphic);
    ToggleGroup* Group() const { return group_.data(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(const scene::PointerEvent& event) override;

signals:
    void valueChanged();

protected:
    void OnShown() override;

private:
    void Set(bool on, bool notify);
    void ShowGraphic(bool instant);

    bool isOn_ = false;
    scene::ScenePtr<Graphic> graphic_;
    QPointer<ToggleGroup> group_;
    rx::Subject<bool> changes_;
};

/// Keeps at most one of its toggles on; with `allowSwitchOff` false, one always stays on.
class ToggleGroup : public scene::Component {
    Q_OBJECT
    Q_PROPERTY(bool allowSwitchOff READ AllowSwitchOff WRITE SetAllowSwitchOff NOTIFY changed)

public:
    bool AllowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool allow);
    bool AnyTogglesOn() const;
    void SetAllTogglesOff(bool notify = true);
    const QList<Toggle*>& Toggles() const { return toggles_; }

signals:
    void changed();

private:
    friend class Toggle;
    void Register(Toggle* toggle);
    void Unregister(Toggle* toggle);
    void NotifyToggleOn(Toggle* toggle, bool notify);

    bool allowSwitchOff_ = false;
    QList<Toggle*> toggles_;
};

}  // namespace varnholm::widgets
