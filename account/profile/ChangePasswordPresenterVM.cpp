/*
 * Runs the change-password form from typing to the backend's answer. The validity of both fields
 * drives the footer button, and the button sends the request. A refusal or a missing reply travels
 * as a text key through PasswordResponseMessage into the current-password field, while the submit
 * notifications of the form base report start, success and failure. The password sent is
 * remembered, because the validator of the current-password field compares later input with it.
 */
#include "account/profile/ChangePasswordPresenterVM.h"

#include "account/common/PasswordField.h"
#include "account/menu/MyAccountPresenter.h"
#include "account/profile/ChangePasswordPresenter.h"
#include "platform/rx/FlatMap.h"
#include "platform/text/Format.h"
#include "services/session/ErrorText.h"
#include "shell/navigation/ViewManager.h"
#include "shell/util/Debug.h"
#include "ui/forms/Validation.h"
#include "ui/styles/ButtonStylePresets.h"

namespace varnholm {

namespace {

const QString LogPrefix = QStringLiteral("ChangePasswordPresenterVM - Change password. ");

// Does nothing while there is no view manager.
void ReturnTo(PresenterType type) {
    if (const auto manager = ViewManager::Instance()) {
        manager->ReturnToPresenter(type);
    }
}

}  // namespace

// The base class is initialised before the members, so it can still read the texts from `context`.
// The pointer is then moved into context_, and the constructor's body must not use the parameter
// any more.
ChangePasswordPresenterVM::ChangePasswordPresenterVM(std::shared_ptr<AccountContext> context)
    : FormPresenterBaseVM(QStringLiteral("ChangePasswordForm"), context->texts), context_(std::move(context)) {
    auto titleBar = std::make_shared<WhiteTitleBarStyle>();
    titleBar->TitleKey = QStringLiteral("ChangePasswordForm.Title");
    TitleBarOptions.SetValue(titleBar);

    _currentPasswordVM = MakePasswordField(QStringLiteral("ChangePasswordForm.Label.CurrentPassword"),
                                           [this](const QString& text) { return IsCurrentPasswordValid(text); });
    _newPasswordVM =
        MakePasswordField(QStringLiteral("ChangePasswordForm.Label.NewPassword"), &Validation::PasswordValidation,
                          QStringLiteral("SignUpForm.PasswordSecurityText"));

    FormVM = std::make_shared<StackLayoutViewModel>(std::vector<ViewModelPtr>{_currentPasswordVM, _newPasswordVM});
    FormVM->ForceControlChildHeight.SetValue(true);
    FormVM->Padding.SetValue(RectOffset{16, 16, 48, 30});
    FormVM->Spacing.SetValue(66);
    FooterButtonVM = std::make_shared<ButtonControlViewModel>(
        FooterButtonStyle(QStringLiteral("ChangePasswordForm.Confirm.Button"), [this] { ChangePassword(); }));

    // Success leads back to the account menu, failure back to this form, where the message under
    // the field is waiting.
    SuccessCallback = [] { ReturnTo(&MyAccountPresenter::staticMetaObject); };
    FailCallback = [] { ReturnTo(&ChangePasswordPresenter::staticMetaObject); };

    // An edit of the current password takes the reported message away, since it spoke of the
    // earlier text.
    _currentPasswordVM->Text.Subscribe(
        subscriptions_, [this](const QString&) { _currentPasswordVM->ValidationMessageKey.SetValue(QString()); });
    PasswordResponseMessage.Subscribe(subscriptions_, [this](const std::optional<QString>& key) {
        if (!key) {
            return;
        }
        // An empty key gets this far too: it is the reset that precedes a refusal, and it clears
        // the field's message.
        _currentPasswordVM->ValidationMessageKey.SetValue(*key);
        _currentPasswordVM->HasFocus.SetValue(true);
    });
    _currentPasswordVM->IsValid().Subscribe(subscriptions_, [this](const bool&) { UpdateFooterButton(); });
    _newPasswordVM->IsValid().Subscribe(subscriptions_, [this](const bool&) { UpdateFooterButton(); });
}

void ChangePasswordPresenterVM::FocusReportedMessage() {
    if (!_currentPasswordVM->ValidationMessageKey.Value().isEmpty()) {
        // The focus flag may still be true from the report itself. Setting an equal value would
        // notify nobody, so the notification is forced.
        _currentPasswordVM->HasFocus.SetValueAndForceNotify(true);
    }
}

// Compares a changed text with the password last sent and caches the verdict for repeated
// questions about the same text. Say "abc" was sent: asking again about "abc" gives the cached
// answer, "abcd" is valid, and going back to "abc" is invalid and clears the remembered password.
// From then on "abc" stays invalid until the text changes, and entering it once more after that is
// valid.
bool ChangePasswordPresenterVM::IsCurrentPasswordValid(const QString& text) {
    // The field also asks again when its focus changes; only a change of the text counts here.
    if (lastCheckedPassword_ && *lastCheckedPassword_ == text) {
        return lastPasswordValid_;
    }
    lastCheckedPassword_ = text;
    lastPasswordValid_ = !(_previousCurrentPassword && text == *_previousCurrentPassword);
    if (!lastPasswordValid_) {
        _previousCurrentPassword.reset();
    }
    return lastPasswordValid_;
}

void ChangePasswordPresenterVM::UpdateFooterButton() {
    if (!FooterButtonVM || !_currentPasswordVM || !_newPasswordVM) {
        return;
    }
    FooterButtonVM->IsEnabled.SetValue(_currentPasswordVM->IsValid().Value() && _newPasswordVM->IsValid().Value());
}

void ChangePasswordPresenterVM::ChangePassword() {
    ChangePasswordRequest request;
    request.OldPassword = _currentPasswordVM->Text.Value();
    request.NewPassword = _newPasswordVM->Text.Value();
    // Remembered before the outcome is known; the validator reads it at the next change of the
    // text.
    _previousCurrentPassword = request.OldPassword;
    NotifySubmitStarted();
    // Access data is requested for each submission, and the password call follows once it is
    // there. The inner step holds its own copies of the context pointer and the request, so later
    // edits of the fields do not alter what is sent.
    auto change = context_->session.GetUserAccessData() |
                  rx::FlatMap([context = context_, request](const std::shared_ptr<UserAccessData>& access) {
                      return context->backend.ChangePassword(access->accessToken, request);
                  });
    // Tells a stream that completes after a reply from one that completes without any. It is
    // shared because two callbacks use it after this method has returned.
    const auto answered = std::make_shared<bool>(false);
    requests_.Run<net::HttpResponse>(
        change,
        [this, answered](const net::HttpResponse& response) {
            *answered = true;
            if (IAccountBackend::IsSuccessful(response)) {
                NotifySubmitSucceeded();
                return;
            }
            // Reset first, so that the same message shows again after a second refusal.
            PasswordResponseMessage.SetValue(QString());
            // The same key serves all unsuccessful replies; the status code goes to the log alone.
            // The subscription in the constructor passes the key to the field before the failure
            // is announced below.
            PasswordResponseMessage.SetValue(
                QStringLiteral("SignUpForm.PasswordSecurityText.ChangePasswordWrongPassword"));
            Debug::LogError(LogPrefix + text::Format(QStringLiteral("Response code: {0}."), response.statusCode));
            NotifySubmitFailed();
        },
        [this](rx::Error error) {
            // Errors of the access data or the transport set no message key, so nothing new
            // appears under the field.
            Debug::LogErrorFormat(QStringLiteral("{0} - Change password failed: {1}"),
                                  {QStringLiteral("ChangePasswordPresenter"), ErrorText(error)});
            NotifySubmitFailed();
        },
        [this, answered] {
            // Completion also follows an ordinary reply, which has already been reported; without
            // this check a success would be followed by a failure.
            if (*answered) {
                return;
            }
            PasswordResponseMessage.SetValue(
                QStringLiteral("SignUpForm.PasswordSecurityText.ChangePasswordNoResponse"));
            Debug::LogError(LogPrefix + QStringLiteral("Response was null."));
            NotifySubmitFailed();
        });
}

}  // namespace varnholm
