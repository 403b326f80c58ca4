/*
 * Hands the parts of the view model to their controls and fades the page in and out through one
 * canvas group.
 */
#include "account/signup/SignUpEmailPasswordPage.h"

#include "account/signup/PageFade.h"

namespace varnholm {

AsyncHandle<> SignUpEmailPasswordPage::OpenAnimation() {
    // Opening begins fully transparent, whatever alpha the group had; closing starts from the
    // present value.
    _canvasGroup->SetAlpha(0);
    return FadePage(_canvasGroup, 1, fade_);
}

AsyncHandle<> SignUpEmailPasswordPage::CloseAnimation() {
    return FadePage(_canvasGroup, 0, fade_);
}

void SignUpEmailPasswordPage::OnViewModelChanged(const std::shared_ptr<SignUpEmailPasswordVM>&,
                                                 const std::shared_ptr<SignUpEmailPasswordVM>& newValue) {
    // Without a new model the controls keep their former contents.
    if (!newValue) {
        return;
    }
    _form->SetViewModel(newValue->FormVM);
    // A one-row column gives the checkbox the full width of its area.
    _termsAndConditionsRoot->SetViewModel(FullWidthRow(newValue->TermsOfUse));
    _footer->SetViewModel(newValue->NextButtonVM);
    _progressControlHost->SetViewModel(newValue->ProgressControlVM);
}

}  // namespace varnholm
