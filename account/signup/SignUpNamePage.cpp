/*
 * Hands the parts of the view model to the page's three areas and fades the whole page through one
 * canvas group.
 */
#include "account/signup/SignUpNamePage.h"

#include "account/signup/PageFade.h"

namespace varnholm {

AsyncHandle<> SignUpNamePage::OpenAnimation() {
    // Starts from zero on every opening, because an earlier fade may have left the alpha at 1.
    _canvasGroup->SetAlpha(0);
    return FadePage(_canvasGroup, 1, fade_);
}

AsyncHandle<> SignUpNamePage::CloseAnimation() {
    return FadePage(_canvasGroup, 0, fade_);
}

void SignUpNamePage::OnViewModelChanged(const std::shared_ptr<SignUpNameVM>&,
                                        const std::shared_ptr<SignUpNameVM>& newValue) {
    // With no new view model the three areas keep the models they were last given.
    if (!newValue) {
        return;
    }
    _form->SetViewModel(newValue->FormVM);
    // A one-row column gives the checkbox the full width of its area.
    _privacyPolicyRoot->SetViewModel(FullWidthRow(newValue->PrivacyPolicyVM));
    _footer->SetViewModel(newValue->NextButtonVM);
}

}  // namespace varnholm
