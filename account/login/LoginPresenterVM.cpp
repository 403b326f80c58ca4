/*
 * Builds the login form and carries a login from the button press to the result on the overlay.
 * Login() shows progress, sends the typed texts with the device's details, and ends in
 * OnSubmitSucceeded or OnSubmitFailed if the form still exists. The request runs in the shared
 * context's work rather than in the form, so its callbacks hold the form weakly and the session
 * strongly through the context. A success leads back to the presenter type given at construction.
 */
#include "account/login/LoginPresenterVM.h"

#include "account/common/AccountReturn.h"
#include "account/common/PasswordField.h"
#include "account/login/LoginSubmission.h"
#include "account/login/ResetPasswordPresenterVM.h"
#include "services/session/ErrorText.h"
#include "shell/navigation/ViewManager.h"
#include "shell/util/Debug.h"
#include "ui/styles/ButtonStylePresets.h"
#include "ui/styles/LabelStyle.h"

namespace varnholm {

namespace {

std::shared_ptr<InputFieldControlViewModel> MakeEmailField() {
    auto field = std::make_shared<InputFieldControlViewModel>(QStringLiteral("LoginForm.Email"), false, true);
    field->ContentType.SetValue(InputContentType::EmailAddress);
    field->Icon.SetValue(QStringLiteral("Images/Icons/email"));
    return field;
}

std::shared_ptr<LabelControlViewModel> FailedLoginLabel() {
    LabelStyle style;
    style.TextKey = QStringLiteral("LoginForm.Error.Text");
    style.ColorName = ColorName::DarkBlueText;
    style.FontSize = 16;
    style.LineSpacing = 18;
    style.FontFamilyPath = Fonts::Medium;
    auto label = std::make_shared<LabelControlViewModel>(style);
    // Failures show on the overlay; the label is kept for the form's layout only.
    label->IsVisible().SetValue(false);
    return label;
}

}  // namespace

// The overlay reads the clock through context_, not through the parameter, which has already been
// moved from. This relies on context_ being declared before overlay_, since members are
// initialised in declaration order.
LoginPresenterVM::LoginPresenterVM(std::shared_ptr<AccountContext> context, PresenterType returnPresenterType)
    : context_(std::move(context)),
      _returnPresenterType(returnPresenterType),
      overlay_(context_->clock, AccountOverlay::MakeModel(QStringLiteral("LoginForm"))) {
    _emailVM = MakeEmailField();
    _passwordVM = MakePasswordField(QStringLiteral("LoginForm.Password"), {});
    _staySignedInVM = std::make_shared<CheckboxControlViewModel>(QStringLiteral("LoginForm.RememberMe"), false, 54.0F,
                                                                 ColorName::TextDark, ColorName::TextDark);
    _failedLoginVM = FailedLoginLabel();

    // The button reaches this view model through a plain pointer, so it must not be clicked after
    // the view model has gone.
    LinkButtonStyle forgotStyle(QStringLiteral("LoginForm.ForgotMyPassword"), [this] { ForgotPassword(); });
    forgotStyle.VerticalFitMode = FitMode::PreferredSize;
    FormVM = std::make_shared<StackLayoutViewModel>(std::vector<ViewModelPtr>{
        _emailVM,
        _passwordVM,
        _failedLoginVM,
        _staySignedInVM,
        std::make_shared<ButtonControlViewModel>(forgotStyle),
    });
    FormVM->ForceControlChildHeight.SetValue(true);
    FormVM->Padding.SetValue(RectOffset{16, 16, 110, 30});
    FormVM->Spacing.SetValue(30);

    LoginButtonVM = std::make_shared<ButtonControlViewModel>(
        FooterButtonStyle(QStringLiteral("LoginForm.Login.Button"), [this] { Login(); }));
    // The presenter shows the overlay's own model, so state changes made through overlay_ appear
    // on the screen.
    ProgressControlVM = overlay_.Model();
}

void LoginPresenterVM::Login() {
    // The overlay doubles as the busy flag: a second press during a request, or while its result
    // is still shown, sends nothing.
    if (overlay_.IsShown()) {
        return;
    }
    overlay_.ShowProgress();
    IAccountSession& session = context_->session;
    const LoginSubmission submission{
        Email(),
        Password(),
        session.ClientId(),
        session.AppVersion(),
        session.UniqueDeviceToken(),
        session.DevicePushToken(),
        session.Platform(),
    };
    // Read at the time of sending, so changing the checkbox while the request runs has no effect
    // on this login.
    const bool rememberMe = RememberMe();
    // Shared by the reply and completion callbacks, so that the latter can tell whether a reply
    // ever came.
    const auto answered = std::make_shared<bool>(false);
    // The login is stored even when the form has gone meanwhile, so the app owns the request.
    context_->work.Run<std::shared_ptr<LoginUserResponse>>(
        context_->backend.LoginUser(submission.ToRequest()),
        [context = context_, weak = weak_from_this(), rememberMe,
         answered](const std::shared_ptr<LoginUserResponse>& reply) {
            *answered = true;
            // Empty when the form has gone. The view model must be owned by a shared_ptr, or
            // weak_from_this() yields nothing and the overlay is never told the outcome.
            const auto form = weak.lock();
            if (!LoginSubmission::IsUsableReply(reply)) {
                Debug::LogError(QStringLiteral("LoginFormPresenter SubmitAction: Invalid login"));
                if (form) {
                    form->OnSubmitFailed();
                }
                return;
            }
            // The session is updated before the form hears of it, so the screen returned to finds
            // the login already stored.
            context->session.Login(*reply, rememberMe);
            if (form) {
                form->OnSubmitSucceeded();
            }
        },
        [weak = weak_from_this()](rx::Error error) {
            Debug::LogErrorFormat(QStringLiteral("LoginFormPresenter: Login failed {0}"), {ErrorText(error)});
            if (const auto form = weak.lock()) {
                form->OnSubmitFailed();
            }
        },
        [weak = weak_from_this(), answered] {
            // An end after a reply needs nothing more. An end without one counts as a failure,
            // since otherwise the overlay would stay on progress.
            if (*answered) {
                return;
            }
            Debug::LogError(QStringLiteral("LoginFormPresenter SubmitAction: Invalid login"));
            if (const auto form = weak.lock()) {
                form->OnSubmitFailed();
            }
        });
}

void LoginPresenterVM::ForgotPassword() {
    if (const auto manager = ViewManager::Instance()) {
        manager->AddContentPresenter(std::make_shared<ResetPasswordPresenterVM>(context_));
    }
}

void LoginPresenterVM::OnSubmitSucceeded() {
    // The type is captured by value, so the return does not need this view model to be alive.
    overlay_.ShowResult(FullScreenProgressState::Success,
                        [returnType = _returnPresenterType] { ReturnAfterLogin(returnType); });
}

void LoginPresenterVM::OnSubmitFailed() {
    // The empty callback means no navigation: the user stays on the form with the typed texts and
    // can try again.
    overlay_.ShowResult(FullScreenProgressState::Failure, {});
}

}  // namespace varnholm
