#pragma once

#include "ui/pickers/CalendarButtonsVM.h"
#include "ui/popups/PopupControlBase.h"

#include "platform/widgets/Button.h"

namespace varnholm {

/// The view of `CalendarButtonsVM`: its close button runs the latest close action.
class CalendarButtonsPopup : public PopupControlBase<CalendarButtonsVM> {
    Q_OBJECT
    Q_PROPERTY(varnholm::widgets::Button* closeButton MEMBER closeButton_ REQUIRED)

protected:
    void SetBindingsOverride(rx::CompositeDisposable& bindings) override {
        ViewModel()->OnCloseClickAction.Subscribe(bindings, [this](const std::function<void()>& action) {
            // Each new action replaces the button's listener.
            click_ = closeButton_->Clicked().Subscribe([action](const rx::Unit&) {
                if (action) {
                    action();
                }
            });
        });
        bindings.Add(rx::Disposable([this] { click_.Dispose(); }));
    }

private:
    widgets::Button* closeButton_ = nullptr;
    rx::Disposable click_;
};

}  // namespace varnholm
