/*
 * Exercises the change-password form against a fake backend, from the rule that enables the
 * confirm button to the ways a submission can end. The longest test follows a 400 reply: the form
 * marks the refused current password, and editing that field lifts the mark and brings it back
 * once. MakeForm counts outcomes in succeeded_ and failed_, and the message key is read from
 * PasswordResponseMessage. A request must be pending before a test answers or ends it.
 */
#include "account/profile/ChangePasswordPresenterVM.h"
#include "tests/account/AccountFakes.h"
#include "tests/support/LogCapture.h"

namespace varnholm::test {
namespace {

class ChangePasswordPresenterVMTest : public AccountFixture {
protected:
    std::shared_ptr<ChangePasswordPresenterVM> MakeForm() {
        auto form = std::make_shared<ChangePasswordPresenterVM>(context_);
        form->SubmitSucceeded().Subscribe(watch_, [this](const rx::Unit&) { ++succeeded_; });
        form->SubmitFailed().Subscribe(watch_, [this](const rx::Unit&) { ++failed_; });
        return form;
    }
    int succeeded_ = 0;
    int failed_ = 0;
    rx::CompositeDisposable watch_;
};

TEST_F(ChangePasswordPresenterVMTest, ConfirmFollowsTheNewPasswordRuleAndAnEmptyCurrentPasswordCounts) {
    auto form = MakeForm();
    EXPECT_FALSE(form->FooterButtonVM->IsEnabled.Value());
    // The new password passes with its # and fails without it, while the current password stays
    // empty throughout.
    form->NewPasswordField()->Text.SetValue(QStringLiteral("Secret#12"));
    EXPECT_TRUE(form->CurrentPasswordField()->Text.Value().isEmpty());
    EXPECT_TRUE(form->FooterButtonVM->IsEnabled.Value());
    form->NewPasswordField()->Text.SetValue(QStringLiteral("Secret12"));
    EXPECT_FALSE(form->FooterButtonVM->IsEnabled.Value());
}

TEST_F(ChangePasswordPresenterVMTest, ARefusalMarksTheRefusedPasswordOnceAndShowsTheMessageEveryTime) {
    LogCapture logs;
    auto form = MakeForm();
    auto& current = *form->CurrentPasswordField();
    current.Text.SetValue(QStringLiteral("Old#1234"));
    form->NewPasswordField()->Text.SetValue(QStringLiteral("New#12345"));
    int messages = 0;
    // Null and empty keys are skipped, so the count rises when there is a message to show,
    // including the same key a second time.
    form->PasswordResponseMessage.Subscribe(watch_, [&messages](const std::optional<QString>& key) {
        if (key && !key->isEmpty()) {
            ++messages;
        }
    });
    // The first round leaves the refused password in the field and valid again, which lets the
    // second round submit it and be refused afresh.
    for (int refusal = 1; refusal <= 2; ++refusal) {
        form->FooterButtonVM->OnClickAction();
        const ChangePasswordRequest& sent = backend_.changePassword.requests.back();
        EXPECT_EQ(sent.OldPassword, QStringLiteral("Old#1234"));
        EXPECT_EQ(sent.NewPassword, QStringLiteral("New#12345"));
        EXPECT_EQ(backend_.changePassword.tokens.back(), QStringLiteral("access-1"));
        backend_.changePassword.Answer(Status(400));
        EXPECT_EQ(failed_, refusal);
        EXPECT_EQ(messages, refusal);
        EXPECT_EQ(current.ValidationMessageKey.Value(),
                  QStringLiteral("SignUpForm.PasswordSecurityText.ChangePasswordWrongPassword"));
        EXPECT_TRUE(current.HasFocus.Value());
        current.Text.SetValue(QStringLiteral("Old#12345"));
        EXPECT_TRUE(current.ValidationMessageKey.Value().isEmpty());
        EXPECT_TRUE(current.IsValid().Value());
        current.Text.SetValue(QStringLiteral("Old#1234"));  // back to the refused one
        EXPECT_FALSE(current.IsValid().Value());
        EXPECT_FALSE(form->FooterButtonVM->IsEnabled.Value());
        current.Text.SetValue(QStringLiteral("Old#12345"));
        current.Text.SetValue(QStringLiteral("Old#1234"));  // valid again: only the first return counts
        EXPECT_TRUE(current.IsValid().Value());
    }
    EXPECT_EQ(logs.Matching(QStringLiteral("ChangePasswordPresenterVM - Change password. Response code: 400.")).size(),
              2);
    // Old#12345 contains this text as well, so one search covers both current passwords typed
    // above.
    EXPECT_FALSE(logs.All().contains(QStringLiteral("Old#1234")));
}

TEST_F(ChangePasswordPresenterVMTest, SuccessNoReplyAndErrorsEachEndTheSubmission) {
    LogCapture logs;
    auto form = MakeForm();
    // The direct call bypasses the button, which is disabled while the new password is empty.
    form->ChangePassword();
    backend_.changePassword.Answer(Status(204));
    EXPECT_EQ(succeeded_, 1);
    form->ChangePassword();
    // Ends the request without a reply, which counts as a failure with its own message key.
    backend_.changePassword.End();
    EXPECT_EQ(failed_, 1);
    EXPECT_EQ(form->PasswordResponseMessage.Value(),
              QStringLiteral("SignUpForm.PasswordSecurityText.ChangePasswordNoResponse"));
    // From here on no access token can be had, so the call fails at once and there is no request
    // to answer.
    session_.accessFails = true;
    form->ChangePassword();
    EXPECT_EQ(failed_, 2);
    EXPECT_EQ(logs.Matching(QStringLiteral("ChangePasswordPresenter - Change password failed: not logged in")).size(),
              1);
    EXPECT_EQ(form->PasswordResponseMessage.Value(),
              QStringLiteral("SignUpForm.PasswordSecurityText.ChangePasswordNoResponse"));
}

}  // namespace
}  // namespace varnholm::test
