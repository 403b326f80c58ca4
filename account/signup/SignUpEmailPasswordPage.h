/*
 * Declares a sign-up page that joins two roles: a control bound to its view model and a page that
 * its host opens and closes with an awaitable animation. The controls come from required
 * properties, their contents from the view model, and both animations work on the same canvas
 * group.
 */
#pragma once

#include "account/signup/SignUpEmailPasswordVM.h"
#include "platform/scene/CanvasGroup.h"
#include "shell/binding/ContentHostControl.h"
#include "shell/binding/CustomControl.h"
#include "shell/screens/IPageControl.h"
#include "ui/layout/StackLayoutControl.h"

namespace varnholm {

/// Page 2 of the sign-up screen: e-mail, password, the terms of use, Next and the answer's overlay.
class SignUpEmailPasswordPage : public CustomControl<SignUpEmailPasswordVM>, public IPageControl {
    Q_OBJECT
    Q_PROPERTY(varnholm::StackLayoutControl* form MEMBER _form REQUIRED)
    Q_PROPERTY(varnholm::StackLayoutControl* termsAndConditionsRoot MEMBER _termsAndConditionsRoot REQUIRED)
    Q_PROPERTY(varnholm::ContentHostControl* footer MEMBER _footer REQUIRED)
    Q_PROPERTY(varnholm::ContentHostControl* progressControlHost MEMBER _progressControlHost REQUIRED)
    Q_PROPERTY(varnholm::scene::CanvasGroup* canvasGroup MEMBER _canvasGroup REQUIRED)

public:
    AsyncHandle<> OpenAnimation() override;
    AsyncHandle<> CloseAnimation() override;

protected:
    void OnViewModelChanged(const std::shared_ptr<SignUpEmailPasswordVM>& oldValue,
                            const std::shared_ptr<SignUpEmailPasswordVM>& newValue) override;

private:
    // The pointers are null until the required properties are set, which must happen before a view
    // model or an animation reaches the page.
    StackLayoutControl* _form = nullptr;
    StackLayoutControl* _termsAndConditionsRoot = nullptr;
    ContentHostControl* _footer = nullptr;
    ContentHostControl* _progressControlHost = nullptr;
    scene::CanvasGroup* _canvasGroup = nullptr;
    // Shared by opening and closing: a new fade replaces the running one, so two fades do not work
    // on the group's alpha at once.
    rx::SerialDisposable fade_;
};

}  // namespace varnholm
