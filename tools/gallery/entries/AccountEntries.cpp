#include "account/common/AccountContext.h"
#include "account/login/LoginPresenterVM.h"
#include "account/login/ResetPasswordPresenterVM.h"
#include "account/login/SignupLoginPresenterVM.h"
#include "account/menu/MyAccountPresenterVM.h"
#include "account/menu/PersonalDetailsPresenterVM.h"
#include "account/profile/AddPromocodePresenterVM.h"
#include "account/profile/ChangePasswordPresenterVM.h"
#include "account/signup/SignUpPresenterVM.h"
#include "shell/binding/ViewFactory.h"
#include "shell/navigation/ViewManager.h"
#include "tools/gallery/GalleryEntries.h"
#include "ui/controls/ButtonListItemVM.h"
#include "ui/controls/CheckboxControlViewModel.h"
#include "ui/controls/IconButtonControlViewModel.h"
#include "ui/progress/FullScreenProgressVM.h"

#include <typeindex>

namespace varnholm::gallery {

namespace {

// Login, sign-up and the account menu.

/// Whether the control kit draws every control that the account screens are built from.
bool KitDrawsAccountScreens(App& app) {
    const ViewFactory& factory = app.Navigation().ViewFactory();
    for (const std::type_index type :
         {std::type_index(typeid(CheckboxControlViewModel)), std::type_index(typeid(FullScreenProgressVM)),
          std::type_index(typeid(ButtonListItemVM)), std::type_index(typeid(IconButtonControlViewModel))}) {
        if (!factory.TemplatePath(type)) {
            return false;
        }
    }
    return true;
}

/// Opens an account screen once the kit can draw it; until then the entry shows the screen below.
template <class VM, class... Args>
std::shared_ptr<VM> Open(App& app, Args&&... args) {
    auto model = std::make_shared<VM>(RunningAccountContext(), std::forward<Args>(args)...);
    if (KitDrawsAccountScreens(app)) {
        app.Navigation().AddContentPresenter(model);
    }
    return model;
}

void AddLoginAndAccountEntries(std::vector<Entry>& entries) {
    entries.push_back({"SignupLoginPresenter", [](App& app) { Open<SignupLoginPresenterVM>(app, nullptr); }});
    entries.push_back({"LoginPresenter", [](App& app) {
                           auto login = Open<LoginPresenterVM>(app, nullptr);
                           login->EmailField()->Text.SetValue(QStringLiteral("aino.virtanen@example.com"));
                           login->PasswordField()->Text.SetValue(QStringLiteral("Secret#123"));
                           login->StaySignedIn()->IsChecked.SetValue(true);
                       }});
    entries.push_back({"LoginPresenter-Failed", [](App& app) {
                           auto login = Open<LoginPresenterVM>(app, nullptr);
                           login->ProgressControlVM->State.SetValue(FullScreenProgressState::Failure);
                           login->ProgressControlVM->IsVisible.SetValue(true);
                       }});
    entries.push_back({"ResetPasswordPresenter", [](App& app) { Open<ResetPasswordPresenterVM>(app); }});
    entries.push_back({"SignUpNamePage", [](App& app) {
                           auto signUp = Open<SignUpPresenterVM>(app, nullptr);
                           signUp->NameVM->FirstNameField()->Text.SetValue(QStringLiteral("Aino Maria"));
                           signUp->NameVM->LastNameField()->Text.SetValue(QStringLiteral("Virtanen"));
                       }});
    entries.push_back({"SignUpEmailPasswordPage", [](App& app) {
                           auto signUp = Open<SignUpPresenterVM>(app, nullptr);
                           signUp->Navigate(signUp->EmailPasswordVM);
                           signUp->EmailPasswordVM->EmailField()->Text.SetValue(QStringLiteral("aino@example.com"));
                           signUp->EmailPasswordVM->IsErrorPanelVisible.SetValue(true);
                       }});
    entries.push_back({"MyAccountPresenter", [](App& app) { Open<MyAccountPresenterVM>(app); }});
    entries.push_back({"PersonalDetailsPresenter", [](App& app) {
                           auto details = Open<PersonalDetailsPresenterVM>(app);
                           details->firstNamesVm->Text.SetValue(QStringLiteral("Aino Maria"));
                           details->lastNameVm->Text.SetValue(QStringLiteral("Virtanen"));
                           details->phoneNumberVm->Text.SetValue(QStringLiteral("+358 40 123 4567"));
                           details->emailVm->Text.SetValue(QStringLiteral("aino.virtanen@example.com"));
                       }});
    entries.push_back({"PersonalDetailsPresenter-Edit", [](App& app) {
                           auto details = Open<PersonalDetailsPresenterVM>(app);
                           details->firstNamesVm->Text.SetValue(QStringLiteral("Aino Maria"));
                           details->SwitchToEditMode();
                       }});
    entries.push_back({"ChangePasswordPresenter", [](App& app) { Open<ChangePasswordPresenterVM>(app); }});
    entries.push_back({"AddPromocodePresenter", [](App& app) {
                           auto promo = Open<AddPromocodePresenterVM>(app);
                           promo->PromocodeField()->Text.SetValue(QStringLiteral("SUMMER26"));
                       }});
}

}  // namespace

void AddAccountEntries(std::vector<Entry>& entries) {
    AddLoginAndAccountEntries(entries);
}

}  // namespace varnholm::gallery
