/*
 * Drives the login form through a fake backend, session and clock, and follows one attempt from
 * the tap to the stored login. Login() leaves a request open in the backend; the test then
 * answers, ends or fails it and checks the session, the progress control and the log. Time passes
 * only when Wait() advances the clock, so the three-second result display is tested without real
 * delay. The last tests cover the password eye and the page that offers sign-up or login.
 */
#include "account/login/LoginPresenterVM.h"
#include "account/login/SignupLoginPresenterVM.h"
#include "tests/account/AccountFakes.h"
#include "tests/support/LogCapture.h"

#include <functional>

namespace varnholm::test {
namespace {

using State = FullScreenProgressState;

class LoginPresenterVMTest : public AccountFixture {
protected:
    // The spaces around the e-mail address are deliberate: a form that trimmed its input would
    // fail the comparison with the sent request.
    std::shared_ptr<LoginPresenterVM> MakeForm() {
        auto form = std::make_shared<LoginPresenterVM>(context_, nullptr);
        form->EmailField()->Text.SetValue(QStringLiteral(" aino@example.com "));
        form->PasswordField()->Text.SetValue(QStringLiteral("Secret#123"));
        return form;
    }
    void Wait(std::chrono::milliseconds time) { clock_.Advance(time); }
};

TEST_F(LoginPresenterVMTest, SendsTheTextsAsTypedAndStoresTheLoginWithTheChoiceToBeRemembered) {
    for (const bool remember : {false, true}) {
        // Both rounds share the session and the backend. The logins are cleared so that the count
        // of one holds again, while the requests pile up and are therefore read with back().
        session_.logins.clear();
        auto form = MakeForm();
        form->StaySignedIn()->IsChecked.SetValue(remember);
        form->Login();
        // The request is still unanswered here, so the progress state must be showing already.
        EXPECT_TRUE(form->ProgressControlVM->IsVisible.Value());
        EXPECT_EQ(form->ProgressControlVM->State.Value(), State::Progress);
        ASSERT_FALSE(backend_.login.requests.empty());
        const LoginUserRequest& sent = backend_.login.requests.back();
        EXPECT_EQ(sent.Email, QStringLiteral(" aino@example.com "));
        EXPECT_EQ(sent.Password, QStringLiteral("Secret#123"));
        EXPECT_EQ(sent.ClientId, QStringLiteral("client-7"));
        EXPECT_EQ(sent.AppVersion, QStringLiteral("2.4.0"));
        EXPECT_EQ(sent.MobileDevice.Username, sent.Email);
        EXPECT_EQ(sent.MobileDevice.DevicePushToken, QStringLiteral("push-9"));
        EXPECT_EQ(sent.MobileDevice.UniqueDeviceToken, session_.UniqueDeviceToken());

        backend_.login.Answer(TokenReply<LoginUserResponse>(QStringLiteral("token-a")));
        ASSERT_EQ(session_.logins.size(), 1U);
        EXPECT_EQ(session_.logins[0].accessToken, QStringLiteral("token-a"));
        // Compared with the loop value, so both a fixed true and a fixed false would fail in one
        // of the rounds.
        EXPECT_EQ(session_.logins[0].rememberMe, remember);
        EXPECT_EQ(form->ProgressControlVM->State.Value(), State::Success);
        // 2999 ms leaves the result on show and one more millisecond reaches 3000, which pins the
        // limit from both sides.
        Wait(std::chrono::milliseconds(2999));
        EXPECT_TRUE(form->ProgressControlVM->IsVisible.Value());
        Wait(std::chrono::milliseconds(1));
        EXPECT_FALSE(form->ProgressControlVM->IsVisible.Value());
    }
}

TEST_F(LoginPresenterVMTest, EveryFailureShowsTheFailureTextsForThreeSecondsAndKeepsTheForm) {
    struct Case {
        const char* name;
        std::function<void(FakeAccountBackend&)> answer;
        const char* log;
    };
    // Three cases end without a usable token and share one log text, whether the reply is null,
    // has an empty token or does not come before the stream ends. The fourth is an error, whose
    // own message goes into the log.
    const Case cases[] = {
        {"no reply", [](FakeAccountBackend& b) { b.login.Answer(nullptr); }, "Invalid login"},
        {"empty token", [](FakeAccountBackend& b) { b.login.Answer(TokenReply<LoginUserResponse>(QString())); },
         "Invalid login"},
        {"ended without a reply", [](FakeAccountBackend& b) { b.login.End(); }, "Invalid login"},
        {"refused", [](FakeAccountBackend& b) { b.login.Fail(); }, "Login failed connection refused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Created anew for each case, so the count of one log line below refers to this attempt
        // alone.
        LogCapture logs;
        auto form = MakeForm();
        form->Login();
        c.answer(backend_);
        EXPECT_TRUE(session_.logins.empty());
        EXPECT_EQ(form->ProgressControlVM->State.Value(), State::Failure);
        EXPECT_EQ(logs.Matching(QString::fromLatin1(c.log)).size(), 1) << logs.All().toStdString();
        // The log may name the failure but must not contain the typed password.
        EXPECT_FALSE(logs.All().contains(QStringLiteral("Secret#123")));
        Wait(std::chrono::seconds(3));
        EXPECT_FALSE(form->ProgressControlVM->IsVisible.Value());
        EXPECT_EQ(form->Password(), QStringLiteral("Secret#123"));
        const std::size_t sent = backend_.login.requests.size();
        form->Login();  // the form can be sent again
        EXPECT_EQ(backend_.login.requests.size(), sent + 1);
        // The second request is failed as well and its display time runs out, so that the next
        // case does not start with an attempt still open on the shared backend and clock.
        backend_.login.Fail();
        Wait(std::chrono::seconds(3));
    }
}

TEST_F(LoginPresenterVMTest, ALoginIsStoredEvenWhenTheFormHasGoneAndATapWhileSendingSendsNothing) {
    auto form = MakeForm();
    form->Login();
    // The first request has no answer yet, so this tap must be ignored; the count of one shows it.
    form->Login();
    EXPECT_EQ(backend_.login.requests.size(), 1U);
    // Drops the test's reference while the request is pending. Storing the login must therefore
    // not depend on the form still being there.
    form.reset();
    backend_.login.Answer(TokenReply<LoginUserResponse>(QStringLiteral("token-b")));
    ASSERT_EQ(session_.logins.size(), 1U);
    EXPECT_EQ(session_.logins[0].accessToken, QStringLiteral("token-b"));
    Wait(std::chrono::seconds(5));  // no timer of the gone form runs
}

TEST_F(LoginPresenterVMTest, TheEyeShowsAndHidesThePasswordAndTheErrorLabelStaysHidden) {
    auto form = MakeForm();
    auto& password = *form->PasswordField();
    EXPECT_EQ(password.ContentType.Value(), InputContentType::Password);
    // The same button toggles both ways, so it is fetched from the field and pressed twice to
    // return to the hidden state.
    password.IconButtonVM.Value()->OnClickAction();
    EXPECT_EQ(password.ContentType.Value(), InputContentType::Standard);
    password.IconButtonVM.Value()->OnClickAction();
    EXPECT_EQ(password.ContentType.Value(), InputContentType::Password);
    EXPECT_TRUE(form->EmailField()->IsFocusedInitially);
    EXPECT_TRUE(form->LoginButtonVM->IsEnabled.Value());
    // The count is asserted because the next step picks the error label by position, as the third
    // of five children. Adding or moving a child means changing the index too.
    ASSERT_EQ(form->FormVM->Children.Count(), 5U);
    const auto label = std::dynamic_pointer_cast<IUIViewModel>(form->FormVM->Children[2]);
    ASSERT_TRUE(label);
    EXPECT_FALSE(label->IsVisible().Value());
}

TEST_F(LoginPresenterVMTest, TheChooserCountsTheSignUpTap) {
    auto chooser = std::make_shared<SignupLoginPresenterVM>(context_, nullptr);
    // Called directly on the presenter; the event is expected exactly once, with no login request
    // involved.
    chooser->GoToSignUpForm();
    ASSERT_EQ(signUpEvents_.size(), 1U);
    EXPECT_EQ(signUpEvents_[0], SignUpEvent::ButtonClicked);
    EXPECT_EQ(chooser->ButtonStackLayoutVM->Children.Count(), 3U);
}

}  // namespace
}  // namespace varnholm::test
