/*
 * Shows the traveller's details and lets them be edited and saved from one form. The constructor
 * builds the fields from the session's profile, and the footer button first switches to edit mode,
 * then saves. Saving fetches access data, shows the progress screen, sends the update and brings a
 * reply, an error or an empty completion together in HandleResult. That method updates the local
 * profile on success, waits for the progress screen to leave and then shows the success or failure
 * screen. The callbacks of both result screens return to the details screen.
 */
#include "account/menu/PersonalDetailsPresenterVM.h"

#include "account/menu/PersonalDetailsPresenter.h"
#include "account/signup/SignUpFields.h"
#include "platform/rx/FlatMap.h"
#include "services/session/ErrorText.h"
#include "shell/navigation/ViewManager.h"
#include "shell/util/Debug.h"
#include "ui/progress/FailPresenter.h"
#include "ui/progress/ProgressPresenter.h"
#include "ui/progress/SuccessPresenter.h"
#include "ui/styles/ButtonStylePresets.h"
#include "ui/styles/InputFieldStyle.h"
#include "ui/styles/LabelStyle.h"

namespace varnholm {

namespace {

// The validation rule and keyboard type are set although the field starts read-only, so edit mode
// only has to clear the read-only flag.
std::shared_ptr<InputFieldControlViewModel> ReadOnlyField(const QString& labelKey,
                                                          InputFieldControlViewModel::Validator rule,
                                                          InputContentType contentType, const QString& icon) {
    InputFieldStyle style;
    style.LabelLocalizedKey = labelKey;
    style.Validator = std::move(rule);
    style.ContentType = contentType;
    style.Icon = icon;
    style.IsReadOnly = true;
    return std::make_shared<InputFieldControlViewModel>(style);
}

// Finds the screen by its presenter type and captures nothing, so the shared result screens can
// hold it as a callback without depending on this view model.
void ReturnToDetails() {
    if (const auto manager = ViewManager::Instance()) {
        manager->ReturnToPresenter(&PersonalDetailsPresenter::staticMetaObject);
    }
}

}  // namespace

PersonalDetailsPresenterVM::PersonalDetailsPresenterVM(std::shared_ptr<AccountContext> context)
    : context_(std::move(context)) {
    using namespace SignUpFields;
    firstNamesVm = ReadOnlyField(QStringLiteral("SignUpForm.FirstNames"), IsName, InputContentType::Name,
                                 QStringLiteral("Images/Icons/person"));
    lastNameVm = ReadOnlyField(QStringLiteral("SignUpForm.LastName"), IsName, InputContentType::Name,
                               QStringLiteral("Images/Icons/person"));
    phoneNumberVm = ReadOnlyField(QStringLiteral("SignUpForm.PhoneNumber"), IsPhoneNumber,
                                  InputContentType::IntegerNumber, QStringLiteral("Images/Icons/phone"));
    licencePlateVm = ReadOnlyField(QStringLiteral("Parking.Contact.EnterRegistrationNumber"), IsLicensePlate,
                                   InputContentType::Custom, QStringLiteral("Images/Icons/car"));
    emailVm = ReadOnlyField(QStringLiteral("SignUpForm.Email"), IsEmail, InputContentType::EmailAddress,
                            QStringLiteral("Images/Icons/email"));
    currentPasswordVm = std::make_shared<InputFieldControlViewModel>(
        QStringLiteral("ChangePasswordForm.Label.CurrentPassword"), false, false);
    currentPasswordVm->ContentType.SetValue(InputContentType::Password);
    currentPasswordVm->Icon.SetValue(QStringLiteral("Images/Icons/lock"));
    // The password field and its instructions are part of the layout from the start and merely
    // hidden; edit mode shows them without rebuilding the column.
    currentPasswordVm->IsVisible().SetValue(false);

    LabelStyle instructions;
    instructions.TextKey = QStringLiteral("MyAccount.PersonalDetails.CurrentPasswordInstructions");
    instructions.FontSize = 14;
    // Its text lines up with the fields above it, the column's 16 units in.
    instructions.Margins = Margins{0, -5, 0, -5};
    currentPasswordInstructionsVm = std::make_shared<LabelControlViewModel>(instructions);
    currentPasswordInstructionsVm->IsVisible().SetValue(false);

    // The values are copied once, so a later change to the profile does not reach the fields.
    // Without a profile the fields are left unfilled.
    if (const auto profile = context_->session.Profile()) {
        firstNamesVm->Text.SetValue(profile->FirstNames);
        lastNameVm->Text.SetValue(profile->LastName);
        phoneNumberVm->Text.SetValue(profile->PhoneNumber);
        licencePlateVm->Text.SetValue(profile->VehicleLicensePlateNumber);
        emailVm->Text.SetValue(profile->Email);
    }

    // Two nested columns allow two spacings: 35 between the fields, and 25 between the whole block
    // of fields and the instructions below it.
    auto fields = std::make_shared<StackLayoutViewModel>(
        std::vector<ViewModelPtr>{firstNamesVm, lastNameVm, phoneNumberVm, licencePlateVm, emailVm, currentPasswordVm});
    fields->ForceControlChildHeight.SetValue(true);
    fields->Spacing.SetValue(35);
    StackLayoutVM =
        std::make_shared<StackLayoutViewModel>(std::vector<ViewModelPtr>{fields, currentPasswordInstructionsVm});
    StackLayoutVM->Spacing.SetValue(25);
    StackLayoutVM->Padding.SetValue(RectOffset{16, 16, 48, 0});
    StackLayoutVM->ForceControlChildHeight.SetValue(true);

    EditButtonVM = std::make_shared<ButtonControlViewModel>(
        FooterButtonStyle(QStringLiteral("MyAccount.PersonalDetails.EditDetails"), [this] { SwitchToEditMode(); }));
    auto titleBar = std::make_shared<WhiteTitleBarStyle>();
    titleBar->TitleKey = QStringLiteral("MyAccount.Title");
    TitleBarOptions.SetValue(titleBar);
}

void PersonalDetailsPresenterVM::SwitchToEditMode() {
    // There is no way back to read-only here, and a second pass would subscribe to the password
    // text again, so repeated calls are ignored.
    if (editing_) {
        return;
    }
    editing_ = true;
    // The email field is left out on purpose of this list: it stays read-only, and MakeRequest
    // takes the address from the profile.
    for (const auto& field : {firstNamesVm, lastNameVm, phoneNumberVm, licencePlateVm}) {
        field->IsReadOnly.SetValue(false);
    }
    currentPasswordVm->IsVisible().SetValue(true);
    currentPasswordInstructionsVm->IsVisible().SetValue(true);
    // The button follows the password text: one typed character enables it, and clearing the field
    // disables it again. The subscription is kept in subscriptions_.
    currentPasswordVm->Text.Subscribe(
        subscriptions_, [this](const QString& password) { EditButtonVM->IsEnabled.SetValue(!password.isEmpty()); });
    EditButtonVM->TextKey().SetValue(QStringLiteral("MyAccount.PersonalDetails.SaveChanges"));
    EditButtonVM->OnClickAction = [this] { Save(); };
}

// The user id and email identify the account and come from the profile; the other values are taken
// from the fields as they stand, without trimming or checking here.
UpdateUserAccountRequest PersonalDetailsPresenterVM::MakeRequest(const UserProfileData& profile) const {
    UpdateUserAccountRequest request;
    request.UserId = profile.UserId;
    request.Email = profile.Email;
    request.FirstNames = firstNamesVm->Text.Value();
    request.LastName = lastNameVm->Text.Value();
    request.PhoneNumber = phoneNumberVm->Text.Value();
    request.VehicleLicensePlateNumber = licencePlateVm->Text.Value();
    request.Password = currentPasswordVm->Text.Value();
    return request;
}

void PersonalDetailsPresenterVM::Save() {
    const auto profile = context_->session.Profile();
    if (!profile) {
        return;
    }
    // The request is a snapshot. The same copy is sent and later written into the profile, so text
    // typed while the call is running affects neither.
    const UpdateUserAccountRequest request = MakeRequest(*profile);
    // Reset for each attempt, because fetching the access data can fail before the progress screen
    // has been shown. HandleResult then goes straight to the result screen.
    progressShown_ = false;
    // The update needs an access token, so it is chained behind the access data; the progress
    // screen appears only once that data has arrived.
    auto update = context_->session.GetUserAccessData() |
                  rx::FlatMap([this, request](const std::shared_ptr<UserAccessData>& access) {
                      return UpdateUserAccount(*access, request);
                  });
    // Tells a normal completion from one without a reply. A reply followed by completion gives one
    // result, from the reply; completion alone counts as a failure. The flag is shared because
    // both callbacks outlive this method.
    const auto answered = std::make_shared<bool>(false);
    requests_.Run<net::HttpResponse>(
        update,
        [this, request, answered](const net::HttpResponse& response) {
            *answered = true;
            HandleResult(MapResponse(response), request);
        },
        [this, request](rx::Error error) {
            Debug::LogErrorFormat(QStringLiteral("PersonalDetailsPresenterVM SwitchToEditMode: {0}"),
                                  {ErrorText(error)});
            HandleResult(false, request);
        },
        [this, request, answered] {
            if (*answered) {
                return;
            }
            Debug::LogError(QStringLiteral(
                "PersonalDetailsPresenterVM SwitchToEditMode: Failed to update user account, response was null"));
            HandleResult(false, request);
        });
}

rx::Observable<net::HttpResponse> PersonalDetailsPresenterVM::UpdateUserAccount(
    const UserAccessData& access, const UpdateUserAccountRequest& request) {
    const auto manager = ViewManager::Instance();
    // The progress screen is optional: without a manager or a registered screen the request is
    // still sent.
    if (ProgressPresenter* progress = manager ? manager->GetPresenter<ProgressPresenter>() : nullptr) {
        progress->SetAnalyticsName(QStringLiteral("PersonalDetails Progress"));
        progress->SetDescriptionTextKey(QStringLiteral("EditProfileForm.ProgressPresenter.Description"));
        manager->AddTopPresenter(progress, false);
        // Records that there is a screen to take down, which HandleResult checks before it starts
        // a transition.
        progressShown_ = true;
    }
    return context_->backend.UpdateUserAccount(access.accessToken, request);
}

// Turns the reply into the yes or no that HandleResult takes; only the status code of a failed
// reply is logged.
bool PersonalDetailsPresenterVM::MapResponse(const net::HttpResponse& response) {
    if (IAccountBackend::IsSuccessful(response)) {
        Debug::Log(QStringLiteral("PersonalDetailsPresenterVM SwitchToEditMode: User account updated successfully"));
        return true;
    }
    Debug::LogErrorFormat(
        QStringLiteral("PersonalDetailsPresenterVM SwitchToEditMode: User account update failed with status code: {0}"),
        {QString::number(response.statusCode)});
    return false;
}

void PersonalDetailsPresenterVM::HandleResult(bool success, const UpdateUserAccountRequest& request) {
    if (success) {
        // The profile is fetched again because the session may have lost it while the request ran.
        // In that case nothing is written, but the success screen still follows.
        if (const auto profile = context_->session.Profile()) {
            // The four editable values come from the request that was sent, not from the reply.
            // User id and email were never changed, so they are left alone.
            profile->FirstNames = request.FirstNames;
            profile->LastName = request.LastName;
            profile->PhoneNumber = request.PhoneNumber;
            profile->VehicleLicensePlateNumber = request.VehicleLicensePlateNumber;
        }
    }
    const auto manager = ViewManager::Instance();
    ProgressPresenter* progress = manager && progressShown_ ? manager->GetPresenter<ProgressPresenter>() : nullptr;
    // Nothing has to leave the screen first, so the result is shown at once.
    if (!progress) {
        ShowResultScreen(success);
        return;
    }
    // Cleared before the transition starts, so a further result would not try to take the same
    // progress screen down again.
    progressShown_ = false;
    // The result screen waits until the progress screen's transition completes, so the two do not
    // overlap; the values it emits on the way are ignored. Storing a new subscription here
    // disposes the one before it.
    progressOut_.Set(progress->TransitionOut().Subscribe([](const TransitionArgs&) {}, [](rx::Error) {},
                                                         [this, success] { ShowResultScreen(success); }));
}

void PersonalDetailsPresenterVM::ShowResultScreen(bool success) {
    const auto manager = ViewManager::Instance();
    if (!manager) {
        return;
    }
    // Stays null when the manager has no screen of the wanted kind, and then nothing is added on
    // top.
    IPresenter* screen = nullptr;
    if (success) {
        if (auto* done = manager->GetPresenter<SuccessPresenter>()) {
            // Success and failure screens are shared with other flows, so every text, name and
            // callback this flow relies on is set anew each time.
            done->SetTitleTextKey(QStringLiteral("EditProfileForm.SuccessPresenter.Title"));
            done->SetDescriptionTextKey(QStringLiteral("EditProfileForm.SuccessPresenter.Description"));
            done->SetAnalyticsName(QStringLiteral("PersonalDetails Success"));
            done->Callback = ReturnToDetails;
            screen = done;
        }
    } else if (auto* failed = manager->GetPresenter<FailPresenter>()) {
        failed->SetTitleTextKey(QStringLiteral("EditProfileForm.FailPresenter.Title"));
        failed->SetDescriptionTextKey(QStringLiteral("EditProfileForm.FailPresenter.Description"));
        failed->SetAnalyticsName(QStringLiteral("PersonalDetails Fail"));
        failed->Callback = ReturnToDetails;
        // The shared failure screen returns by itself after its display time.
        failed->ShouldShowCloseButton = false;
        failed->AutoBackTime = 3;
        screen = failed;
    }
    if (screen) {
        manager->AddTopPresenter(screen, false);
    }
}

}  // namespace varnholm
