#pragma once

#include "ui/pickers/NumberScrollerView.h"
#include "ui/pickers/TimePickerControlViewModel.h"

#include "shell/binding/CustomControl.h"

namespace varnholm {

/// An hour wheel and a minute wheel side by side. While shown, every new combination of the two
/// becomes the view model's selected time; both wheels' first values count, so turning only one
/// wheel still books the time the user sees.
class TimePickerControl : public CustomControl<TimePickerControlViewModel> {
    Q_OBJECT
    Q_PROPERTY(varnholm::NumberScrollerView* hourScroller MEMBER hourScroller_ REQUIRED)
    Q_PROPERTY(varnholm::NumberScrollerView* minuteScroller MEMBER minuteScroller_ REQUIRED)

public:
    NumberScrollerView* HourScroller() const { return hourScroller_; }
    NumberScrollerView* MinuteScroller() const { return minuteScroller_; }

protected:
    void SetBindingsOverride(rx::CompositeDisposable& bindings) override;
    void OnShown() override;
    void OnHidden() override { wheels_.Clear(); }
    void OnDestroying() override;

private:
    void Reset();
    void BuildHourWheel();

    NumberScrollerView* hourScroller_ = nullptr;
    NumberScrollerView* minuteScroller_ = nullptr;
    rx::CompositeDisposable wheels_;
};

}  // namespace varnholm
