#pragma once

#include "ui/popups/PopupControlViewModel.h"

#include "platform/rx/ReactiveProperty.h"

#include <functional>

namespace varnholm {

/// A close button shown with a calendar: it and Back run the current close action, if any.
class CalendarButtonsVM : public ResultPopupControlViewModel<PopupResult> {
public:
    rx::ReactiveProperty<std::function<void()>> OnCloseClickAction;

    void OnBackPressed() override {
        if (const auto action = OnCloseClickAction.Value()) {
            action();
        }
    }
};

}  // namespace varnholm
