/*
 * Submits promo codes through the form and plays the backend by hand: a test sends a code, then
 * settles the waiting request with Answer or Fail and looks at what followed. MakeForm turns the
 * form's success and failure signals into the counters succeeded_ and failed_. Opened vouchers and
 * forgotten order ids are read from the fixture. The request has to go out before it is answered,
 * so the order of calls within a test matters.
 */
#include "account/profile/AddPromocodePresenterVM.h"
#include "tests/account/AccountFakes.h"
#include "tests/support/LogCapture.h"

namespace varnholm::test {
namespace {

class AddPromocodePresenterVMTest : public AccountFixture {
protected:
    std::shared_ptr<AddPromocodePresenterVM> MakeForm() {
        auto form = std::make_shared<AddPromocodePresenterVM>(context_);
        form->SubmitSucceeded().Subscribe(watch_, [this](const rx::Unit&) { ++succeeded_; });
        form->SubmitFailed().Subscribe(watch_, [this](const rx::Unit&) { ++failed_; });
        return form;
    }
    // premiumLane decides whether PremiumLaneOrder is set or stays null; the success callback
    // opens a voucher in the first case and none in the second.
    static std::shared_ptr<Order> MakeOrder(int id, bool premiumLane) {
        auto order = std::make_shared<Order>();
        order->OrderId = id;
        if (premiumLane) {
            order->PremiumLaneOrder = std::make_shared<PremiumLaneOrder>();
        }
        return order;
    }
    int succeeded_ = 0;
    int failed_ = 0;
    rx::CompositeDisposable watch_;
};

TEST_F(AddPromocodePresenterVMTest, SubmitNeedsMoreThanBlanksAndSendsTheCodeAsTyped) {
    auto form = MakeForm();
    for (const char* blank : {"", " ", "\t  "}) {
        form->PromocodeField()->Text.SetValue(QString::fromLatin1(blank));
        EXPECT_FALSE(form->FooterButtonVM->IsEnabled.Value()) << blank;
    }
    // Blanks around real characters are accepted and go out untrimmed.
    form->PromocodeField()->Text.SetValue(QStringLiteral(" SUMMER26 "));
    EXPECT_TRUE(form->FooterButtonVM->IsEnabled.Value());
    form->FooterButtonVM->OnClickAction();
    ASSERT_EQ(backend_.promocode.requests.size(), 1U);
    EXPECT_EQ(backend_.promocode.requests[0], QStringLiteral(" SUMMER26 "));
    EXPECT_EQ(backend_.promocode.tokens[0], QStringLiteral("access-1"));
}

TEST_F(AddPromocodePresenterVMTest, ARedeemedOrderIsFetchedAgainByTheReceiptsAndOpensItsVoucher) {
    auto form = MakeForm();
    form->AddPromocode(QStringLiteral("LANE"));
    backend_.promocode.Answer(MakeOrder(77, true));
    EXPECT_EQ(succeeded_, 1);
    EXPECT_EQ(forgotten_, std::vector<int>{77});
    ASSERT_EQ(form->RedeemedOrder()->OrderId, 77);
    // Taken as a copy, since the test gives up its form on the next line. The voucher for order 77
    // must therefore come from what the callback itself holds.
    const auto callback = form->SuccessCallback;
    form.reset();  // the shared success screen may call back after the form has gone
    callback();
    ASSERT_EQ(vouchers_.size(), 1U);
    EXPECT_EQ(vouchers_[0]->OrderId, 77);
}

TEST_F(AddPromocodePresenterVMTest, AnOrderWithoutAPremiumLanePartOpensNoVoucher) {
    auto form = MakeForm();
    form->AddPromocode(QStringLiteral("CAFE"));
    backend_.promocode.Answer(MakeOrder(78, false));
    EXPECT_EQ(succeeded_, 1);
    form->SuccessCallback();
    EXPECT_TRUE(vouchers_.empty());
}

TEST_F(AddPromocodePresenterVMTest, NoOrderOrAnErrorFailsAndLogs) {
    LogCapture logs;
    auto form = MakeForm();
    form->AddPromocode(QStringLiteral("NOPE"));
    backend_.promocode.Answer(nullptr);
    form->AddPromocode(QStringLiteral("NOPE"));
    backend_.promocode.Fail();
    // A null reply and an error both raise the failure signal, giving 2, but they write different
    // log lines, one apiece.
    EXPECT_EQ(failed_, 2);
    EXPECT_EQ(succeeded_, 0);
    EXPECT_TRUE(forgotten_.empty());
    EXPECT_EQ(logs.Matching(QStringLiteral("AddPromocodePresenter: failed")).size(), 1);
    EXPECT_EQ(logs.Matching(QStringLiteral("AddPromocodePresenter: exception connection refused")).size(), 1);
    EXPECT_EQ(form->PromocodeField()->Text.Value(), QString());
}

}  // namespace
}  // namespace varnholm::test
