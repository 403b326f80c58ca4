#pragma once

#include "ui/controls/SideContentButtonVM.h"

#include "shell/binding/ContentHostControl.h"
#include "shell/binding/CustomControl.h"

namespace varnholm {

/// A button with side content beside it. The first view model's parts are hosted once and stay:
/// later view models and later changes of the two parts are not followed.
class SideContentButtonControl : public CustomControl<SideContentButtonVM> {
    Q_OBJECT
    Q_PROPERTY(varnholm::ContentHostControl* buttonHost MEMBER buttonHost_ REQUIRED)
    Q_PROPERTY(varnholm::ContentHostControl* leftRightHost MEMBER leftRightHost_ REQUIRED)

protected:
    void OnViewModelChanged(const std::shared_ptr<SideContentButtonVM>& oldValue,
                            const std::shared_ptr<SideContentButtonVM>& newValue) override {
        if (oldValue || !newValue) {
            return;
        }
        buttonHost_->SetViewModel(newValue->ButtonVM.Value());
        leftRightHost_->SetViewModel(newValue->LeftRightVM.Value());
    }

private:
    ContentHostControl* buttonHost_ = nullptr;
    ContentHostControl* leftRightHost_ = nullptr;
};

}  // namespace varnholm
