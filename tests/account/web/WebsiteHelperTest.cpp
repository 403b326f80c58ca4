/*
 * Covers opening a website page with a one-time token attached, so that the user arrives signed
 * in. The first test checks how the token is put into an address; the rest run the whole path, in
 * which a logged-in session requests a token and the browser opens when the request settles. With
 * no session or no usable token the plain page opens instead. The fixture's opened_ records the
 * addresses, and backend_.oneTimeToken holds requests until a test answers them.
 */
#include "account/web/WebsiteHelper.h"
#include "tests/account/AccountFakes.h"
#include "tests/support/LogCapture.h"

namespace varnholm::test {
namespace {

TEST(WebsiteHelper, AppendsTheTokenParameterToTheQuery) {
    struct Case {
        const char* url;
        const char* parameter;
        const char* token;
        const char* expected;
    };
    // The parameter goes at the end of the query but before a fragment, and one of the same name
    // is kept, not replaced. An empty query, as in pay?, gets no stray &. Name and token are
    // percent-encoded: a&b=c#d becomes a%26b%3Dc%23d, so its characters are not read as further
    // parameters or a fragment.
    const Case cases[] = {
        {"https://p.example/pay", "otp", "abc", "https://p.example/pay?otp=abc"},
        {"https://p.example/pay?", "otp", "abc", "https://p.example/pay?otp=abc"},
        {"https://p.example/pay?lang=fi", "otp", "abc", "https://p.example/pay?lang=fi&otp=abc"},
        {"https://p.example/pay?otp=old", "otp", "abc", "https://p.example/pay?otp=old&otp=abc"},
        {"https://p.example/pay?lang=fi#top", "otp", "abc", "https://p.example/pay?lang=fi&otp=abc#top"},
        {"https://p.example/pay#top", "otp", "abc", "https://p.example/pay?otp=abc#top"},
        {"https://p.example/pay", "o t", "a&b=c#d", "https://p.example/pay?o%20t=a%26b%3Dc%23d"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WebsiteHelper::AddTokenParameter(QString::fromLatin1(c.url), QString::fromLatin1(c.parameter),
                                                   QString::fromLatin1(c.token)),
                  QString::fromLatin1(c.expected))
            << c.url;
    }
}

class WebsiteHelperTest : public AccountFixture {};

TEST_F(WebsiteHelperTest, LoggedOutOpensThePlainPageAtOnceWithoutARequest) {
    session_.loggedIn = false;
    WebsiteHelper::OpenUrlAsSignedIn(*context_, QStringLiteral("https://p.example/pay?lang=fi"), QStringLiteral("otp"));
    EXPECT_TRUE(backend_.oneTimeToken.requests.empty());
    ASSERT_EQ(opened_.size(), 1U);
    EXPECT_EQ(opened_[0], QUrl(QStringLiteral("https://p.example/pay?lang=fi")));
}

TEST_F(WebsiteHelperTest, OpensSignedInWhenATokenArrivesAndPlainOtherwise) {
    struct Case {
        const char* name;
        std::function<void(FakeAccountBackend&)> answer;
        const char* expected;
    };
    // Has to outlive the cases below, whose lambdas use it by reference.
    const auto token = [](const char* text) {
        auto reply = std::make_shared<PasswordToken>();
        reply->Token = QString::fromLatin1(text);
        return reply;
    };
    const Case cases[] = {
        {"token", [&](FakeAccountBackend& b) { b.oneTimeToken.Answer(token("tok-1")); },
         "https://p.example/pay?lang=en&otp=tok-1"},
        {"blank token", [&](FakeAccountBackend& b) { b.oneTimeToken.Answer(token("  ")); },
         "https://p.example/pay?lang=en"},
        {"no reply", [](FakeAccountBackend& b) { b.oneTimeToken.Answer(nullptr); }, "https://p.example/pay?lang=en"},
        {"failure", [](FakeAccountBackend& b) { b.oneTimeToken.Fail(); }, "https://p.example/pay?lang=en"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Addresses pile up in the fixture, so the list is emptied for the count of 1 to belong to
        // this case.
        opened_.clear();
        LogCapture logs;
        WebsiteHelper::OpenUrlAsSignedIn(*context_, QStringLiteral("https://p.example/pay?lang=en"),
                                         QStringLiteral("otp"));
        EXPECT_TRUE(opened_.empty());  // the browser waits for the token
        EXPECT_EQ(backend_.oneTimeToken.tokens.back(), QStringLiteral("access-1"));
        c.answer(backend_);
        ASSERT_EQ(opened_.size(), 1U);
        EXPECT_EQ(opened_[0].toString(QUrl::FullyEncoded), QString::fromLatin1(c.expected));
        // The token signs the user in, so it must not show up in the log.
        EXPECT_FALSE(logs.All().contains(QStringLiteral("tok-1")));
    }
}

TEST_F(WebsiteHelperTest, TwoTapsSendTwoRequestsAndOpenThePageTwice) {
    WebsiteHelper::OpenUrlAsSignedIn(*context_, QStringLiteral("https://p.example/"), QStringLiteral("otp"));
    WebsiteHelper::OpenUrlAsSignedIn(*context_, QStringLiteral("https://p.example/"), QStringLiteral("otp"));
    EXPECT_EQ(backend_.oneTimeToken.requests.size(), 2U);
    auto reply = std::make_shared<PasswordToken>();
    reply->Token = QStringLiteral("t");
    // One Answer settles both waiting requests, and each opens the page; the second tap is not
    // merged with the first.
    backend_.oneTimeToken.Answer(reply);
    EXPECT_EQ(opened_.size(), 2U);
}

}  // namespace
}  // namespace varnholm::test
