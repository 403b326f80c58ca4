/*
 * Holds the e-mail and password step of the sign-up and carries out the registration. Both fields
 * and the terms checkbox decide whether Next is enabled. SignUp takes a finished request, shows
 * progress on the overlay and sends it; the answer stores the login in the session and ends in
 * OnRegisterSucceeded or OnRegisterFailed, which set the error panel and the overlay's result. The
 * request may outlive this object, so its callbacks hold the context strongly and the page weakly.
 */
#include "account/signup/SignUpEmailPasswordVM.h"

#include "account/common/AccountReturn.h"
#include "account/common/PasswordField.h"
#include "account/common/TermsCheckbox.h"
#include "account/login/ResetPasswordPresenterVM.h"
#include "account/signup/SignUpFields.h"
#include "services/http/HttpResponseException.h"
#include "services/session/ErrorText.h"
#include "shell/navigation/ViewManager.h"
#include "shell/util/Debug.h"
#include "ui/controls/LabelControlViewModel.h"
#include "ui/forms/Validation.h"
#include "ui/styles/ButtonStylePresets.h"
#include "ui/styles/CheckboxStyle.h"
#include "ui/styles/LabelStyle.h"

namespace varnholm {

namespace {

constexpr int EmailTakenStatus = 409;

// Rethrowing is the way to look inside a stored exception. A 409 gives true; a 500, an exception
// of another type and a null error give false, and nothing escapes to the caller.
bool IsEmailTaken(const rx::Error& error) {
    try {
        if (error) {
            std::rethrow_exception(error);
        }
    } catch (const HttpResponseException& refused) {
        return refused.StatusCode == EmailTakenStatus;
    } catch (...) {
    }
    return false;
}

}  // namespace

// Members are initialised in the order of their declaration, so context_ has to be declared ahead
// of overlay_, which reads the clock through it.
SignUpEmailPasswordVM::SignUpEmailPasswordVM(std::shared_ptr<AccountContext> context, PresenterType returnPresenterType)
    : context_(std::move(context)),
      _returnPresenterType(returnPresenterType),
      overlay_(context_->clock, AccountOverlay::MakeModel(QStringLiteral("SignUpForm"))) {
    _emailVM = SignUpFields::Field(QStringLiteral("SignUpForm.Email"), SignUpFields::IsEmail,
                                   InputContentType::EmailAddress, QStringLiteral("Images/Icons/email"), true);
    _emailVM->ValidationMessageKey.SetValue(QStringLiteral("SignUpForm.Email.ValidationMessage"));
    _passwordVM = MakePasswordField(QStringLiteral("SignUpForm.Label.Password"), &Validation::PasswordValidation,
                                    QStringLiteral("SignUpForm.PasswordSecurityText"));

    // The error panel is the third row of the form, below the two fields; its visibility follows
    // IsErrorPanelVisible.
    FormVM = std::make_shared<StackLayoutViewModel>(std::vector<ViewModelPtr>{_emailVM, _passwordVM, MakeErrorPanel()});
    FormVM->ForceControlChildHeight.SetValue(true);
    FormVM->Padding.SetValue(RectOffset{16, 16, 110, 30});
    FormVM->Spacing.SetValue(48);

    CheckboxStyle terms;
    terms.CheckboxWidth = kTermsCheckboxWidth;
    terms.TextKey = QStringLiteral("Generic.TermsOfUse.Prefix");
    terms.HorizontalAlignment = HorizontalAlignment::Stretch;
    terms.IsVisible = true;
    // Starts unticked, which keeps Next disabled until the traveller accepts the terms.
    terms.IsChecked = false;
    TermsOfUse = std::make_shared<CheckboxControlViewModel>(terms);
    SignUpFields::SetLink(*TermsOfUse, context_, QStringLiteral("Generic.TermsOfUse.Suffix"),
                          QStringLiteral("Generic.TermsOfUse.Url"));

    // The button gets no action here; registration starts through SignUp.
    NextButtonVM = std::make_shared<ButtonControlViewModel>(FooterButtonStyle(QStringLiteral("Generic.Button.Next")));
    // This is the overlay's own model, not a copy, so the state set after a failure reaches the
    // overlay the page shows.
    ProgressControlVM = overlay_.Model();

    _emailVM->IsValid().Subscribe(subscriptions_, [this](const bool&) { UpdateNextButton(); });
    _passwordVM->IsValid().Subscribe(subscriptions_, [this](const bool&) { UpdateNextButton(); });
    TermsOfUse->IsChecked.Subscribe(subscriptions_, [this](const bool&) { UpdateNextButton(); });
}

std::shared_ptr<StackLayoutViewModel> SignUpEmailPasswordVM::MakeErrorPanel() {
    LabelStyle textStyle;
    textStyle.TextKey = QStringLiteral("SignUpForm.ErrorEmail.Text");
    textStyle.FontSize = 16;
    textStyle.LineSpacing = 18;
    textStyle.ColorName = ColorName::DarkBlueText;
    textStyle.FontFamilyPath = Fonts::Medium;
    textStyle.TextAlignment = TextAlignmentOptions::MidlineLeft;
    textStyle.VerticalFitMode = FitMode::PreferredSize;
    LinkButtonStyle linkStyle(QStringLiteral("SignUpForm.ErrorPassword.Text"), [this] { ForgotPasswordClicked(); });
    linkStyle.HorizontalAlignment = HorizontalAlignment::Left;
    // The column stretches the link across; its text stays under the message's first letter.
    linkStyle.TextAlignment = TextAlignmentOptions::MidlineLeft;
    linkStyle.FontSize = 16;
    linkStyle.LineSpacing = 18;
    // No left margin, so the link starts under the message's first letter; a button with no side
    // margins at all would get the kit's 12 units on both sides.
    linkStyle.Margins = Margins{.left = 0, .top = 0, .right = 12, .bottom = 0};
    // One column of the text and its link: a row beside an icon keeps resizing itself in the kit's layout.
    auto panel = std::make_shared<StackLayoutViewModel>(std::vector<ViewModelPtr>{
        std::make_shared<LabelControlViewModel>(textStyle), std::make_shared<ButtonControlViewModel>(linkStyle)});
    panel->Spacing.SetValue(4);
    panel->MinimumSize.SetValue(Size2D{0, 28});
    panel->ForceControlChildWidth.SetValue(true);
    panel->ForceControlChildHeight.SetValue(true);
    // The subscription belongs to this object, so a strong pointer would keep the panel alive for
    // as long as the subscription lasts.
    IsErrorPanelVisible.Subscribe(subscriptions_, [weak = std::weak_ptr(panel)](const bool& visible) {
        if (const auto alive = weak.lock()) {
            alive->IsVisible().SetValue(visible);
        }
    });
    return panel;
}

void SignUpEmailPasswordVM::UpdateNextButton() {
    if (!_emailVM || !_passwordVM || !TermsOfUse || !NextButtonVM) {
        return;
    }
    // With a valid address and password but unticked terms, Next stays disabled.
    NextButtonVM->IsEnabled.SetValue(_emailVM->IsValid().Value() && _passwordVM->IsValid().Value() &&
                                     TermsOfUse->IsChecked.Value());
}

void SignUpEmailPasswordVM::Report(SignUpEvent event) const {
    // Analytics are optional: without a callback the event is dropped.
    if (context_->signUpAnalytics) {
        context_->signUpAnalytics(event);
    }
}

// The object must be owned by a shared_ptr when this is called; otherwise weak_from_this is empty
// and no outcome reaches the page, though the login would still be stored.
void SignUpEmailPasswordVM::SignUp(RegisterUserRequest request) {
    // While the overlay shows progress or a result, a further call is ignored. The check comes
    // before the Submit event, so an ignored call is not counted.
    if (overlay_.IsShown()) {
        return;
    }
    Report(SignUpEvent::Submit);
    overlay_.ShowProgress();
    // Shared by the reply and the completion callback, so that a stream ending without a reply is
    // reported as a failure and one ending after a reply is not reported twice.
    const auto answered = std::make_shared<bool>(false);
    // The new login is stored even when the flow has gone meanwhile, so the app owns the request.
    context_->work.Run<std::shared_ptr<RegisterUserResponse>>(
        context_->backend.RegisterUser(request),
        [context = context_, weak = weak_from_this(), answered](const std::shared_ptr<RegisterUserResponse>& reply) {
            *answered = true;
            const auto page = weak.lock();
            // A reply without an access token cannot sign anyone in, so it counts as a failed
            // registration.
            if (!reply || reply->accessToken.isEmpty()) {
                if (page) {
                    page->OnRegisterFailed();
                }
                return;
            }
            // A new account is never remembered across restarts.
            context->session.Login(*reply, false);
            // The session is signed in before the page hears of it, so the way back behind the
            // success result starts with the login in place.
            if (page) {
                page->OnRegisterSucceeded();
            }
        },
        [weak = weak_from_this()](rx::Error error) {
            Debug::LogFormat(QStringLiteral("Registration failed: {0}"), {ErrorText(error)});
            if (const auto page = weak.lock()) {
                // A taken address is recognised here alone, from the status carried by the
                // exception.
                page->OnRegisterFailed(IsEmailTaken(error));
            }
        },
        [weak = weak_from_this(), answered] {
            const auto page = weak.lock();
            if (!*answered && page) {
                page->OnRegisterFailed();
            }
        });
}

void SignUpEmailPasswordVM::OnRegisterSucceeded() {
    Report(SignUpEvent::Successful);
    // Removes the panel that an earlier attempt may have left behind.
    IsErrorPanelVisible.SetValue(false);
    // The callback copies the return type and so does not need this object when it runs.
    overlay_.ShowResult(FullScreenProgressState::Success,
                        [returnType = _returnPresenterType] { ReturnAfterLogin(returnType); });
}

void SignUpEmailPasswordVM::OnRegisterFailed(bool emailTaken) {
    Report(SignUpEvent::Failed);
    // Set on each failure, in both directions: after a 409 the panel shows, and a following
    // attempt that fails with a 500 hides it again.
    IsErrorPanelVisible.SetValue(emailTaken);
    // The callback puts the shared model back to Progress, so the failure state does not linger;
    // it holds the model itself and not this object.
    overlay_.ShowResult(FullScreenProgressState::Failure,
                        [model = ProgressControlVM] { model->State.SetValue(FullScreenProgressState::Progress); });
}

void SignUpEmailPasswordVM::ForgotPasswordClicked() {
    // Without a view manager the link does nothing. The reset form receives the context but not
    // the address typed here.
    if (const auto manager = ViewManager::Instance()) {
        manager->AddContentPresenter(std::make_shared<ResetPasswordPresenterVM>(context_));
    }
}

}  // namespace varnholm
