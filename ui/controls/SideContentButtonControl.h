#pragma once

#include "ui/controls/SideContentButtonVM.h"

#include "shell/binding/ContentHostControl.h"
#include "shell/binding/CustomControl.h"

#include "platform/scene/SceneObject.h"

namespace varnholm {

/// A footer: side content (a count and a price) on the left, the button on the right. The first view model's parts are
/// hosted once and stay: later view models and later changes of the two parts are not followed.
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
        Host(buttonHost_, newValue->ButtonVM.Value());
        Host(leftRightHost_, newValue->LeftRightVM.Value());
    }

private:
    /// Each part takes the whole place its host keeps for it.
    static void Host(ContentHostControl* host, ViewModelPtr part) {
        host->SetViewModel(std::move(part));
        if (scene::SceneObject* hosted = host->HostedObject()) {
            hosted->FillParent();
        }
    }

    ContentHostControl* buttonHost_ = nullptr;
    ContentHostControl* leftRightHost_ = nullptr;
};

}  // namespace varnholm
