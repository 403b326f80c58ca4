/*
 * Submits the password reset form against a fake backend and counts what it reports. Watch()
 * subscribes to the started, succeeded and failed signals before the button is pressed, then the
 * test answers with a status or a transport failure. Besides the counts, the tests fix the log
 * lines and the text keys.
 */
#include "account/login/ResetPasswordPresenterVM.h"
#include "tests/account/AccountFakes.h"
#include "tests/support/LogCapture.h"

namespace varnholm::test {
namespace {

class ResetPasswordPresenterVMTest : public AccountFixture {
protected:
    // Counters instead of flags, so a signal that is sent twice is noticed.
    struct Outcome {
        int started = 0;
        int succeeded = 0;
        int failed = 0;
    };
    /// Counts the form's submission reports from now on, in `outcome_`.
    void Watch(const ResetPasswordPresenterVM& form) {
        // Each call makes a new Outcome, and the lambdas hold it by shared pointer. A signal from
        // an earlier form thus goes on counting in its own object and cannot disturb the current
        // case.
        outcome_ = std::make_shared<Outcome>();
        form.SubmitStarted().Subscribe(watch_, [outcome = outcome_](const rx::Unit&) { ++outcome->started; });
        form.SubmitSucceeded().Subscribe(watch_, [outcome = outcome_](const rx::Unit&) { ++outcome->succeeded; });
        form.SubmitFailed().Subscribe(watch_, [outcome = outcome_](const rx::Unit&) { ++outcome->failed; });
    }
    rx::CompositeDisposable watch_;
    std::shared_ptr<Outcome> outcome_;
};

TEST_F(ResetPasswordPresenterVMTest, SendsAnyTextAndReportsTheRepliesStatus) {
    struct Case {
        const char* email;
        int status;
        bool succeeds;
    };
    // Status 304 counts as success along with 200 and 204, while 400 and 500 fail. The texts
    // include an empty one and one with outer spaces, since the form sends whatever was typed and
    // leaves the judgement to the server.
    for (const Case c : {Case{"aino@example.com", 200, true}, Case{"", 204, true}, Case{" x ", 304, true},
                         Case{"nobody", 400, false}, Case{"aino@example.com", 500, false}}) {
        SCOPED_TRACE(c.status);
        LogCapture logs;
        auto form = std::make_shared<ResetPasswordPresenterVM>(context_);
        Watch(*form);
        // Checked before and after the text is set, because neither the empty field nor any of
        // these texts may mark it invalid.
        EXPECT_TRUE(form->EmailField()->IsValid().Value());
        form->EmailField()->Text.SetValue(QString::fromLatin1(c.email));
        EXPECT_TRUE(form->EmailField()->IsValid().Value());
        form->ResetButtonVM->OnClickAction();
        // Read before the answer is given, so the start is reported when the request goes out and
        // not together with its result.
        EXPECT_EQ(outcome_->started, 1);
        // Requests of earlier cases remain in the list, so the latest one is compared.
        EXPECT_EQ(backend_.forgotPassword.requests.back().username, QString::fromLatin1(c.email));
        backend_.forgotPassword.Answer(Status(c.status));
        EXPECT_EQ(outcome_->succeeded, c.succeeds ? 1 : 0);
        EXPECT_EQ(outcome_->failed, c.succeeds ? 0 : 1);
        EXPECT_EQ(logs.Matching(QStringLiteral("ForgotPasswordFormPresenter SubmitAction: Invalid email")).size(),
                  c.succeeds ? 0 : 1);
    }
}

TEST_F(ResetPasswordPresenterVMTest, ATransportFailureFailsWithTheLoginLogLineAndTheKeysFollowTheFormName) {
    LogCapture logs;
    auto form = std::make_shared<ResetPasswordPresenterVM>(context_);
    Watch(*form);
    form->Reset();
    backend_.forgotPassword.Fail();
    EXPECT_EQ(outcome_->failed, 1);
    // The prefix names the login form although the reset form writes the line; the test holds that
    // exact text, so changing it in the presenter means changing it here.
    EXPECT_EQ(logs.Matching(QStringLiteral("LoginFormPresenter: Login failed connection refused")).size(), 1);
    EXPECT_EQ(form->SuccessTitleTextKey.Value(), QStringLiteral("ForgotPasswordForm.SuccessPresenter.Title"));
    EXPECT_EQ(form->FailTitleTextKey.Value(), QStringLiteral("ForgotPasswordForm.FailPresenter.Title"));
    EXPECT_EQ(form->EmailField()->ValidationMessageKey.Value(), QStringLiteral("ForgotPasswordForm.Description"));
}

}  // namespace
}  // namespace varnholm::test
