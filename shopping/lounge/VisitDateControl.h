#pragma once

#include "shopping/lounge/VisitDateControlVM.h"

#include "platform/widgets/Button.h"
#include "platform/widgets/TextElement.h"
#include "shell/binding/CustomControl.h"

namespace varnholm::shopping {

/// The two buttons of the visit chooser: the chosen day and the chosen time, or an invitation to
/// choose each. A tap opens the calendar or the time wheel.
class VisitDateControl : public CustomControl<VisitDateControlVM> {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::TextElement* dateText MEMBER dateText_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::TextElement* timeText MEMBER timeText_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* dateButton MEMBER dateButton_ REQUIRED)
    Q_PROPERTY(varnholm::widgets::Button* timeButton MEMBER timeButton_ REQUIRED)

protected:
    void SetBindingsOverride(rx::CompositeDisposable& bindings) override;
    void OnShown() override;
    void OnHidden() override { taps_.Clear(); }
    void OnDestroying() override;

private:
    void FollowTaps();

    widgets::TextElement* dateText_ = nullptr;
    widgets::TextElement* timeText_ = nullptr;
    widgets::Button* dateButton_ = nullptr;
    widgets::Button* timeButton_ = nullptr;
    rx::CompositeDisposable taps_;
};

}  // namespace varnholm::shopping
