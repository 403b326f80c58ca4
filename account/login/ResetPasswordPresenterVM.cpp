/*
 * Builds the forgotten-password form and sends its request, reporting start, success and failure
 * through the base class's notifications. The callbacks set in the constructor choose the screen
 * to return to after each outcome. Navigation goes by presenter type, identified by its Qt
 * meta-object.
 */
#include "account/login/ResetPasswordPresenterVM.h"

#include "account/login/LoginPresenter.h"
#include "account/login/ResetPasswordPresenter.h"
#include "services/session/ErrorText.h"
#include "shell/navigation/ViewManager.h"
#include "shell/util/Debug.h"
#include "ui/styles/ButtonStylePresets.h"

namespace varnholm {

namespace {

// Does nothing when there is no view manager.
void ReturnTo(PresenterType type) {
    if (const auto manager = ViewManager::Instance()) {
        manager->ReturnToPresenter(type);
    }
}

}  // namespace

// The base class reads context->texts before context_ takes the pointer over, because bases are
// initialised before members. The context must therefore not be null.
ResetPasswordPresenterVM::ResetPasswordPresenterVM(std::shared_ptr<AccountContext> context)
    : FormPresenterBaseVM(QStringLiteral("ForgotPasswordForm"), context->texts), context_(std::move(context)) {
    _emailVM = std::make_shared<InputFieldControlViewModel>(
        QStringLiteral("ForgotPasswordForm.Email"), [](const QString&) { return true; }, QString(), false, true);
    _emailVM->ContentType.SetValue(InputContentType::EmailAddress);
    _emailVM->Icon.SetValue(QStringLiteral("Images/Icons/email"));
    _emailVM->ValidationMessageKey.SetValue(QStringLiteral("ForgotPasswordForm.Description"));

    FormVM = std::make_shared<StackLayoutViewModel>(std::vector<ViewModelPtr>{_emailVM});
    FormVM->ForceControlChildHeight.SetValue(true);
    FormVM->Padding.SetValue(RectOffset{16, 16, 110, 30});
    FormVM->Spacing.SetValue(30);
    ResetButtonVM = std::make_shared<ButtonControlViewModel>(
        FooterButtonStyle(QStringLiteral("ForgotPasswordForm.Submit.Button"), [this] { Reset(); }));

    SuccessCallback = [] { ReturnTo(&LoginPresenter::staticMetaObject); };
    // A failure returns to this same form, so another address can be tried.
    FailCallback = [] { ReturnTo(&ResetPasswordPresenter::staticMetaObject); };
}

void ResetPasswordPresenterVM::Reset() {
    NotifySubmitStarted();
    ForgotPasswordRequest request;
    request.username = Email();
    // The request is kept in this view model's own set, unlike the login, which runs in the shared
    // context. The callbacks use a plain this, so they must not run once the view model has gone.
    requests_.Run<net::HttpResponse>(
        context_->backend.ForgotPassword(request),
        [this](const net::HttpResponse& response) {
            // An HTTP answer with an error status arrives here as an ordinary response, so a reply
            // alone is not yet a success.
            if (IAccountBackend::IsSuccessful(response)) {
                NotifySubmitSucceeded();
                return;
            }
            Debug::LogError(QStringLiteral("ForgotPasswordFormPresenter SubmitAction: Invalid email"));
            NotifySubmitFailed();
        },
        [this](rx::Error error) {
            Debug::LogErrorFormat(QStringLiteral("LoginFormPresenter: Login failed {0}"), {ErrorText(error)});
            NotifySubmitFailed();
        });
}

}  // namespace varnholm
