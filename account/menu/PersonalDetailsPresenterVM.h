#pragma once

#include "account/common/AccountContext.h"
#include "platform/net/HttpResponse.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/ReactiveProperty.h"
#include "services/session/RequestSet.h"
#include "shell/binding/ICustomControlViewModel.h"
#include "shell/chrome/TitleBarOptions.h"
#include "shell/screens/IPresenter.h"
#include "ui/controls/ButtonControlViewModel.h"
#include "ui/controls/InputFieldControlViewModel.h"
#include "ui/controls/LabelControlViewModel.h"
#include "ui/layout/StackLayoutViewModel.h"

#include <memory>

namespace varnholm {

/// The signed-in traveller's details: read-only at first; after Edit, names, phone number and
/// licence plate can be changed and are saved with the current password.
class PersonalDetailsPresenterVM : public ICustomControlViewModel {
public:
    explicit PersonalDetailsPresenterVM(std::shared_ptr<AccountContext> context);

    std::shared_ptr<StackLayoutViewModel> StackLayoutVM;
    std::shared_ptr<ButtonControlViewModel> EditButtonVM;
    rx::ReactiveProperty<TitleBarOptionsPtr> TitleBarOptions;

    std::shared_ptr<InputFieldControlViewModel> firstNamesVm;
    std::shared_ptr<InputFieldControlViewModel> lastNameVm;
    std::shared_ptr<InputFieldControlViewModel> phoneNumberVm;
    std::shared_ptr<InputFieldControlViewModel> licencePlateVm;
    std::shared_ptr<InputFieldControlViewModel> emailVm;
    std::shared_ptr<InputFieldControlViewModel> currentPasswordVm;
    std::shared_ptr<LabelControlViewModel> currentPasswordInstructionsVm;

    bool IsEditing() const { return editing_; }

    /// Makes the fields editable and turns the footer button into Save.
    void SwitchToEditMode();
    /// Sends the typed details with the current password; without a profile nothing is sent.
    void Save();
    /// What Save sends, from the profile and the fields as typed.
    UpdateUserAccountRequest MakeRequest(const UserProfileData& profile) const;
    /// Shows the progress screen and sends the update.
    rx::Observable<net::HttpResponse> UpdateUserAccount(const UserAccessData& access,
                                                        const UpdateUserAccountRequest& request);
    /// True for a successful reply; a failure is logged.
    static bool MapResponse(const net::HttpResponse& response);
    /// Takes the saved details into the profile on success, then shows the result screen.
    void HandleResult(bool success, const UpdateUserAccountRequest& request);

private:
    void ShowResultScreen(bool success);

    std::shared_ptr<AccountContext> context_;
    bool editing_ = false;
    bool progressShown_ = false;
    RequestSet requests_;
    rx::CompositeDisposable subscriptions_;
    rx::SerialDisposable progressOut_;
};

}  // namespace varnholm
