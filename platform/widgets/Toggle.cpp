/*
 * Changes on/off state through one method, Toggle::Set, whether the change comes from a tap, a
 * setter or a group. A toggle turning on tells its group, which turns the other members off before
 * the toggle reports its own change. The valueChanged signal follows silent changes as well; the
 * ValueChanged() stream carries only those made with notify.
 */
#include "platform/widgets/Toggle.h"

#include "platform/widgets/Graphic.h"

#include <QPointer>

namespace varnholm::widgets {

Toggle::~Toggle() {
    if (group_) {
        group_->Unregister(this);
    }
}

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::SetGraphic(Graphic* graphic) {
    graphic_ = graphic;
    ShowGraphic(true);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (group_ == group) {
        return;
    }
    if (group_) {
        group_->Unregister(this);
    }
    group_ = group;
    if (group_) {
        group_->Register(this);
        if (isOn_) {
            // A toggle that joins while on wins: the others are turned off, with notification.
            group_->NotifyToggleOn(this, true);
        }
    }
}

void Toggle::OnPointerClick(const scene::PointerEvent& event) {
    Q_UNUSED(event);
    if (IsShown() && IsInteractable()) {
        SetIsOn(!isOn_);
    }
}

void Toggle::OnShown() {
    Selectable::OnShown();
    ShowGraphic(true);
}

void Toggle::Set(bool on, bool notify) {
    if (isOn_ == on) {
        return;
    }
    // The last toggle on in a group that must keep one on stays on.
    if (!on && group_ && !group_->AllowSwitchOff() && IsShown()) {
        const bool othersOn = std::any_of(group_->Toggles().begin(), group_->Toggles().end(),
                                          [this](const Toggle* toggle) { return toggle != this && toggle->IsOn(); });
        if (!othersOn) {
            return;
        }
    }
    isOn_ = on;
    // Turning the others off runs their handlers, which may delete this toggle, so the guard is
    // checked before members are touched again.
    const QPointer<Toggle> guard(this);
    if (on && group_) {
        group_->NotifyToggleOn(this, notify);
    }
    if (!guard) {
        return;
    }
    ShowGraphic(!IsShown());
    emit valueChanged();
    if (notify) {
        changes_.OnNext(on);
    }
}

void Toggle::ShowGraphic(bool instant) {
    if (Graphic* graphic = graphic_.get()) {
        QColor tint = graphic->Tint();
        // Only the alpha changes, so the graphic keeps its own colour.
        tint.setAlphaF(isOn_ ? 1.0f : 0.0f);
        graphic->CrossFadeColor(tint, instant ? 0 : 0.1);
    }
}

void ToggleGroup::SetAllowSwitchOff(bool allow) {
    if (allowSwitchOff_ != allow) {
        allowSwitchOff_ = allow;
        emit changed();
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Toggle* toggle) { return toggle->IsOn(); });
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    // Switching off is allowed for the duration, or the last toggle on would refuse in Set. The
    // loop walks a copy of guarded pointers because handlers may remove or delete toggles.
    const bool allow = allowSwitchOff_;
    allowSwitchOff_ = true;
    for (const QPointer<Toggle>& toggle : QList<QPointer<Toggle>>(toggles_.begin(), toggles_.end())) {
        if (toggle) {
            notify ? toggle->SetIsOn(false) : toggle->SetIsOnWithoutNotify(false);
        }
    }
    allowSwitchOff_ = allow;
}

void ToggleGroup::Register(Toggle* toggle) {
    if (!toggles_.contains(toggle)) {
        toggles_.append(toggle);
    }
}

void ToggleGroup::Unregister(Toggle* toggle) {
    toggles_.removeAll(toggle);
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
    const bool allow = allowSwitchOff_;
    allowSwitchOff_ = true;
    // The toggle just turned on is skipped; the rest go off under the same temporary permission.
    for (const QPointer<Toggle>& other : QList<QPointer<Toggle>>(toggles_.begin(), toggles_.end())) {
        if (other && other != toggle) {
            notify ? other->SetIsOn(false) : other->SetIsOnWithoutNotify(false);
        }
    }
    allowSwitchOff_ = allow;
}

}  // namespace varnholm::widgets
