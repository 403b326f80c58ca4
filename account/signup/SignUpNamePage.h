/*
 * Ties the name page's scene controls to SignUpNameVM. The QML side must supply the four controls
 * as required properties; a change of view model then fills them, and the open and close
 * animations act on the canvas group.
 */
#pragma once

#include "account/signup/SignUpNameVM.h"
#include "platform/scene/CanvasGroup.h"
#include "shell/binding/ContentHostControl.h"
#include "shell/binding/CustomControl.h"
#include "shell/screens/IPageControl.h"
#include "ui/layout/StackLayoutControl.h"

namespace varnholm {

/// Page 1 of the sign-up screen: the name and phone fields, the privacy note and Next.
class SignUpNamePage : public CustomControl<SignUpNameVM>, public IPageControl {
    Q_OBJECT
    Q_PROPERTY(varnholm::StackLayoutControl* form MEMBER _form REQUIRED)
    Q_PROPERTY(varnholm::StackLayoutControl* privacyPolicyRoot MEMBER _privacyPolicyRoot REQUIRED)
    Q_PROPERTY(varnholm::ContentHostControl* footer MEMBER _footer REQUIRED)
    Q_PROPERTY(varnholm::scene::CanvasGroup* canvasGroup MEMBER _canvasGroup REQUIRED)

public:
    AsyncHandle<> OpenAnimation() override;
    AsyncHandle<> CloseAnimation() override;

protected:
    void OnViewModelChanged(const std::shared_ptr<SignUpNameVM>& oldValue,
                            const std::shared_ptr<SignUpNameVM>& newValue) override;

private:
    // This and the three pointers below are set through the properties and not deleted here; they
    // must be set before a view model arrives or an animation starts.
    StackLayoutControl* _form = nullptr;
    StackLayoutControl* _privacyPolicyRoot = nullptr;
    ContentHostControl* _footer = nullptr;
    scene::CanvasGroup* _canvasGroup = nullptr;
    // Used by both animations, so a new fade takes the place of a running one and the two do not
    // compete for the alpha.
    rx::SerialDisposable fade_;
};

}  // namespace varnholm
