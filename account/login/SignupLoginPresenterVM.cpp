/*
 * Builds the chooser's explanation, its two buttons and its title bar, and opens the login or
 * sign-up form on a click. Both forms receive the same account context and return type, so either
 * one can lead back to the screen that asked for an account. The presenter only displays what is
 * prepared here.
 */
#include "account/login/SignupLoginPresenterVM.h"

#include "account/login/LoginPresenterVM.h"
#include "account/signup/SignUpPresenterVM.h"
#include "shell/navigation/ViewManager.h"
#include "ui/controls/ButtonControlViewModel.h"
#include "ui/controls/LabelControlViewModel.h"
#include "ui/styles/ButtonStylePresets.h"
#include "ui/styles/LabelStyle.h"

namespace varnholm {

namespace {

// The label is wrapped in a stack of its own because the presenter binds the explanation to a
// stack layout, not to a label.
std::shared_ptr<StackLayoutViewModel> Explanation() {
    LabelStyle style;
    style.TextKey = QStringLiteral("SignUpLogin.Explanation");
    style.HorizontalAlignment = HorizontalAlignment::Center;
    style.ColorName = ColorName::DarkBlueText;
    style.FontSize = 16;
    style.LineSpacing = 24;
    style.TextAlignment = TextAlignmentOptions::MidlineLeft;
    style.FontFamilyPath = Fonts::Medium;
    auto stack = std::make_shared<StackLayoutViewModel>(
        std::vector<ViewModelPtr>{std::make_shared<LabelControlViewModel>(style)});
    stack->ChildAlignment.SetValue(Anchor::UpperCenter);
    stack->Padding.SetValue(RectOffset{16, 16, 79, 0});
    stack->ForceControlChildWidth.SetValue(true);
    return stack;
}

std::shared_ptr<ButtonControlViewModel> ChoiceButton(const QString& key, std::function<void()> onClick,
                                                     bool darkBorder) {
    HollowBlueButtonStyle style(key, std::move(onClick));
    // Without darkBorder the button keeps the preset's own colours. Log-in passes true and sign-up
    // false, which sets the two choices apart.
    if (darkBorder) {
        style.BorderColor = ColorName::BackgroundDark;
        style.ForegroundColor = ColorName::DarkBlueText;
    }
    style.FontSize = 14;
    style.Margins = Margins{0, 27, 0, 27};
    return std::make_shared<ButtonControlViewModel>(style);
}

// Upper case comes from the font style, so the translated text itself stays unchanged.
std::shared_ptr<LabelControlViewModel> OrLabel() {
    LabelStyle style;
    style.TextKey = QStringLiteral("Generic.Label.Or");
    style.ColorName = ColorName::DarkBlueText;
    style.HorizontalAlignment = HorizontalAlignment::Center;
    style.TextAlignment = TextAlignmentOptions::Midline;
    style.FontStyles = FontStyles::UpperCase;
    return std::make_shared<LabelControlViewModel>(style);
}

}  // namespace

// Takes the context from RunningAccountContext() and delegates, so both constructors build the
// same screen.
SignupLoginPresenterVM::SignupLoginPresenterVM(PresenterType returnPresenterType)
    : SignupLoginPresenterVM(RunningAccountContext(), returnPresenterType) {}

SignupLoginPresenterVM::SignupLoginPresenterVM(std::shared_ptr<AccountContext> context,
                                               PresenterType returnPresenterType)
    : context_(std::move(context)), _returnPresenterType(returnPresenterType) {
    ExplanationLabelVM = Explanation();
    // The buttons are made before the view model is shared: they reach it through a plain pointer,
    // and they live no longer than it does.
    ButtonStackLayoutVM = std::make_shared<StackLayoutViewModel>(std::vector<ViewModelPtr>{
        ChoiceButton(
            QStringLiteral("SignUp.LogInButton"), [this] { GoToLoginForm(); }, true),
        OrLabel(),
        ChoiceButton(
            QStringLiteral("SignUp.SignUpButton"), [this] { GoToSignUpForm(); }, false),
    });
    ButtonStackLayoutVM->ChildAlignment.SetValue(Anchor::MiddleCenter);
    ButtonStackLayoutVM->Spacing.SetValue(22);
    ButtonStackLayoutVM->Padding.SetValue(RectOffset{80, 80, 184, 0});
    ButtonStackLayoutVM->ForceControlChildHeight.SetValue(true);
    auto titleBar = std::make_shared<WhiteTitleBarStyle>();
    titleBar->TitleKey = QStringLiteral("MyAccount.Title");
    // The presenter subscribes to this property and passes the options on to the title bar.
    TitleBarOptionsObservable.SetValue(titleBar);
}

void SignupLoginPresenterVM::GoToLoginForm() {
    if (const auto manager = ViewManager::Instance()) {
        // The form has to be created as a shared_ptr: its Login() takes a weak reference to itself
        // to learn whether it still exists when the reply comes.
        manager->AddContentPresenter(std::make_shared<LoginPresenterVM>(context_, _returnPresenterType));
    }
}

void SignupLoginPresenterVM::GoToSignUpForm() {
    // The analytics callback is optional, and sign-up goes on without it. The click is reported
    // before the view manager is looked up, so it counts even if no form can be opened.
    if (context_ && context_->signUpAnalytics) {
        context_->signUpAnalytics(SignUpEvent::ButtonClicked);
    }
    if (const auto manager = ViewManager::Instance()) {
        manager->AddContentPresenter(std::make_shared<SignUpPresenterVM>(context_, _returnPresenterType));
    }
}

}  // namespace varnholm
