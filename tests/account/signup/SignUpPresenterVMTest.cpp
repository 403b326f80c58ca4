/*
 * Walks the two-page registration flow with a fake backend, session and clock. Page one collects
 * the name and phone number, and its Next button brings up page two with email, password and
 * terms; confirming there sends one request built from both pages. The reply then drives the
 * progress overlay, the login and the sign-up events, and the overlay goes away once the clock has
 * moved three seconds. Tests of the whole flow start from MakeFilledFlow, while the page one rules
 * and the links are tried on single pages.
 */
#include "account/signup/SignUpPresenterVM.h"
#include "services/http/HttpResponseException.h"
#include "tests/account/AccountFakes.h"

namespace varnholm::test {
namespace {

using State = FullScreenProgressState;

class SignUpPresenterVMTest : public AccountFixture {
protected:
    // Leaves the flow on page two with valid fields and the terms accepted, so a test can submit
    // at once. Page one has to be filled before the click, because its three fields are what
    // enable the Next button.
    std::shared_ptr<SignUpPresenterVM> MakeFilledFlow() {
        auto flow = std::make_shared<SignUpPresenterVM>(context_, nullptr);
        flow->NameVM->FirstNameField()->Text.SetValue(QStringLiteral("Aino Maria"));
        flow->NameVM->LastNameField()->Text.SetValue(QStringLiteral("Virtanen"));
        flow->NameVM->PhoneNumberField()->Text.SetValue(QStringLiteral("+358 40 123"));
        flow->NameVM->NextButtonVM->OnClickAction();
        flow->EmailPasswordVM->EmailField()->Text.SetValue(QStringLiteral("aino@example.com"));
        flow->EmailPasswordVM->PasswordField()->Text.SetValue(QStringLiteral("Secret#123"));
        flow->EmailPasswordVM->TermsOfUse->IsChecked.SetValue(true);
        return flow;
    }
};

TEST_F(SignUpPresenterVMTest, PageOneNeedsAllThreeFieldsValid) {
    struct Case {
        const char* first;
        const char* last;
        const char* phone;
        bool enabled;
    };
    // A name needs at least one character, and a lone blank is enough. The phone number may be as
    // short as 0 or -, but letters such as abc are refused.
    const Case cases[] = {
        {"", "", "", false},
        {"Aino", "Virtanen", "0", true},
        {" ", " ", "-", true},
        {"", "Virtanen", "040", false},
        {"Aino", "", "040", false},
        {"Aino", "Virtanen", "", false},
        {"Aino", "Virtanen", "abc", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + "|" + c.last + "|" + c.phone);
        // A new page for each case: text left over from an earlier one would upset the check that
        // Next starts disabled.
        SignUpNameVM page(context_);
        EXPECT_FALSE(page.NextButtonVM->IsEnabled.Value());
        page.FirstNameField()->Text.SetValue(QString::fromLatin1(c.first));
        page.LastNameField()->Text.SetValue(QString::fromLatin1(c.last));
        page.PhoneNumberField()->Text.SetValue(QString::fromLatin1(c.phone));
        EXPECT_EQ(page.NextButtonVM->IsEnabled.Value(), c.enabled);
    }
}

TEST_F(SignUpPresenterVMTest, PageTwoNeedsValidFieldsAndTheTermsAndBackKeepsPageOne) {
    auto flow = MakeFilledFlow();
    EXPECT_EQ(flow->CurrentPageViewModel().Value(), flow->EmailPasswordVM);
    const auto& next = *flow->EmailPasswordVM->NextButtonVM;
    EXPECT_TRUE(next.IsEnabled.Value());
    flow->EmailPasswordVM->TermsOfUse->IsChecked.SetValue(false);
    EXPECT_FALSE(next.IsEnabled.Value());
    // The terms are accepted again so that the bad password alone explains the next disabling.
    flow->EmailPasswordVM->TermsOfUse->IsChecked.SetValue(true);
    flow->EmailPasswordVM->PasswordField()->Text.SetValue(QStringLiteral("secret#123"));  // no upper case
    EXPECT_FALSE(next.IsEnabled.Value());
    // Going back returns true while there is an earlier page to show, and false on page one.
    EXPECT_TRUE(flow->NavigateBack());
    EXPECT_EQ(flow->CurrentPageViewModel().Value(), flow->NameVM);
    EXPECT_EQ(flow->NameVM->FirstNames(), QStringLiteral("Aino Maria"));
    EXPECT_FALSE(flow->NavigateBack());
}

TEST_F(SignUpPresenterVMTest, ARegistrationLogsInForThisRunOnlyAndReturnsAfterThreeSeconds) {
    auto flow = MakeFilledFlow();
    flow->EmailPasswordVM->NextButtonVM->OnClickAction();
    ASSERT_EQ(backend_.registration.requests.size(), 1U);
    const RegisterUserRequest& sent = backend_.registration.requests[0];
    EXPECT_EQ(sent.ClientId, QStringLiteral("client-7"));
    EXPECT_EQ(sent.Email, QStringLiteral("aino@example.com"));
    EXPECT_EQ(sent.Password, QStringLiteral("Secret#123"));
    EXPECT_EQ(sent.FirstNames, QStringLiteral("Aino Maria"));
    EXPECT_EQ(sent.LastName, QStringLiteral("Virtanen"));
    EXPECT_EQ(sent.PhoneNumber, QStringLiteral("+358 40 123"));
    EXPECT_TRUE(sent.VehicleLicensePlateNumber.isEmpty());
    const auto& overlay = *flow->EmailPasswordVM->ProgressControlVM;
    EXPECT_TRUE(overlay.IsVisible.Value());

    backend_.registration.Answer(TokenReply<RegisterUserResponse>(QStringLiteral("new-token")));
    ASSERT_EQ(session_.logins.size(), 1U);
    EXPECT_EQ(session_.logins[0].accessToken, QStringLiteral("new-token"));
    // The token from the reply logs the user in, but without being remembered for the next run.
    EXPECT_FALSE(session_.logins[0].rememberMe);
    EXPECT_EQ(overlay.State.Value(), State::Success);
    EXPECT_EQ(signUpEvents_, (std::vector{SignUpEvent::Submit, SignUpEvent::Successful}));
    // No real time passes; the test moves the clock itself, and the success state is visible until
    // then.
    clock_.Advance(std::chrono::seconds(3));
    EXPECT_FALSE(overlay.IsVisible.Value());
}

TEST_F(SignUpPresenterVMTest, FailuresShowTheFailureTextsAndOnlyATakenAddressOffersTheForgottenPassword) {
    struct Case {
        const char* name;
        std::function<void(FakeAccountBackend&)> answer;
        bool panel;
    };
    // Four ways to fail lead to the same Failure state and events. The 409 also shows the error
    // panel, while the plain error from Fail() does not.
    const Case cases[] = {
        {"empty token",
         [](FakeAccountBackend& b) { b.registration.Answer(TokenReply<RegisterUserResponse>(QString())); }, false},
        {"no reply", [](FakeAccountBackend& b) { b.registration.Answer(nullptr); }, false},
        {"refused", [](FakeAccountBackend& b) { b.registration.Fail(); }, false},
        {"address taken",
         [](FakeAccountBackend& b) {
             b.registration.Fail(std::make_exception_ptr(HttpResponseException(QStringLiteral("conflict"), 409, {})));
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture is shared by the cases, so events from the previous round are dropped before
        // this one is compared.
        signUpEvents_.clear();
        auto flow = MakeFilledFlow();
        flow->SignUp();
        c.answer(backend_);
        const auto& page = *flow->EmailPasswordVM;
        EXPECT_TRUE(session_.logins.empty());
        EXPECT_EQ(page.ProgressControlVM->State.Value(), State::Failure);
        EXPECT_EQ(page.IsErrorPanelVisible.Value(), c.panel);
        EXPECT_EQ(signUpEvents_, (std::vector{SignUpEvent::Submit, SignUpEvent::Failed}));
        clock_.Advance(std::chrono::seconds(3));
        EXPECT_FALSE(page.ProgressControlVM->IsVisible.Value());
        // Once hidden, the overlay is back at Progress for another attempt, and the typed address
        // is still in its field.
        EXPECT_EQ(page.ProgressControlVM->State.Value(), State::Progress);
        EXPECT_EQ(page.Email(), QStringLiteral("aino@example.com"));
    }
}

TEST_F(SignUpPresenterVMTest, TheLinksOpenOnlyWellFormedAbsoluteAddresses) {
    SignUpNameVM page(context_);
    ASSERT_TRUE(page.PrivacyPolicyVM->LinkUrl.isValid());
    page.PrivacyPolicyVM->OnLinkClicked(page.PrivacyPolicyVM->LinkUrl);
    ASSERT_EQ(opened_.size(), 1U);
    EXPECT_EQ(opened_[0].scheme(), QStringLiteral("https"));
    // The bad address must be in the texts before the second page is built, so that the page ends
    // up with an invalid link. Clicking that link opens nothing, and the count stays at 1.
    texts_.AppendLanguageData(QStringLiteral(R"({"Generic.TermsOfUse.Url": "not an address"})"));
    SignUpEmailPasswordVM second(context_, nullptr);
    EXPECT_FALSE(second.TermsOfUse->LinkUrl.isValid());
    second.TermsOfUse->OnLinkClicked(second.TermsOfUse->LinkUrl);
    EXPECT_EQ(opened_.size(), 1U);
}

}  // namespace
}  // namespace varnholm::test
