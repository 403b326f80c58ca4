/*
 * Follows a store receipt on screen, from the lounge visit to the redemption of a to-go voucher.
 * Open hands the screen the receipt of one type from an order, and Redeem taps the button and
 * confirms the question. Tests then answer the completion request with a status code and the
 * following order fetch with a new order, in that sequence, because a successful completion makes
 * the screen load the order again. Cached orders and the harness clock are part of the checks,
 * since the voucher's state depends on both.
 */
#include "shopping/receipts/StoreReceiptDetailsPresenter.h"
#include "tests/shopping/ReceiptsFixture.h"

namespace varnholm::testing {
namespace {

using shopping::StoreReceiptDetailsPresenter;
using Status = ToGoOrder::ToGoStatus;

class StoreReceiptTest : public ReceiptsFixture {
protected:
    StoreReceiptDetailsPresenter* Screen() {
        auto* screen =
            dynamic_cast<StoreReceiptDetailsPresenter*>(BuildScreen(&StoreReceiptDetailsPresenter::staticMetaObject));
        screen->Object()->SetActive(true);
        return screen;
    }
    // Returns the first receipt of the given type, or null if the order has none.
    static std::shared_ptr<Receipt> ReceiptOf(const std::shared_ptr<Order>& order, Receipt::ReceiptType type) {
        for (const auto& receipt : order->Receipts()) {
            if (receipt->Type == type) {
                return receipt;
            }
        }
        return nullptr;
    }
    void Open(StoreReceiptDetailsPresenter* screen, const std::shared_ptr<Order>& order, Receipt::ReceiptType type) {
        screen->Init(ReceiptOf(order, type), true, true);
        // The shops are answered once per test, and only when the screen has asked for them. The
        // flag keeps a second Open from pushing another answer while the fetch count is still one.
        if (servicesFetches_ == 1 && !servicesAnswered_) {
            servicesAnswered_ = true;
            AnswerServices(Shops());
        }
        harness_.Settle();
    }
    // Takes the parents into account: a part that is switched on inside a hidden area counts as
    // not shown.
    bool Shows(StoreReceiptDetailsPresenter* screen, const char16_t* name) {
        return screen->Object()->FindDescendant(name)->IsActiveInHierarchy();
    }
    // Gives the first text under the named part, or an empty string if nothing is shown there.
    QString Text(StoreReceiptDetailsPresenter* screen, const char16_t* name) {
        return TextsUnder(screen->Object()->FindDescendant(name)).value(0);
    }
    // Sends the completion request but leaves it unanswered, so a test can check the state in
    // between or choose the outcome.
    void Redeem(StoreReceiptDetailsPresenter* screen) {
        harness_.Tap(*screen->Object()->FindDescendant(u"RedeemButton"));
        harness_.Settle();
        AnswerQuestion(PopupResult::Ok);
    }
    bool servicesAnswered_ = false;
};

TEST_F(StoreReceiptTest, LoungeReceiptShowsTheVisitTheLinesAndTheInstructions) {
    StoreReceiptDetailsPresenter* screen = Screen();
    Open(screen, LoungeVisit(1, Now().addSecs(3600)), Receipt::ReceiptType::LOUNGE);
    EXPECT_EQ(screen->AnalyticsName(), QStringLiteral("Lounge Receipt"));
    EXPECT_FALSE(screen->NeedsReload());
    EXPECT_TRUE(Shows(screen, u"LoungeInstructions"));
    EXPECT_TRUE(Shows(screen, u"LoungeLines"));
    EXPECT_FALSE(Shows(screen, u"StoreLines"));
    EXPECT_FALSE(Shows(screen, u"RedeemArea"));
    const QStringList texts = TextsUnder(screen->Object());
    EXPECT_TRUE(texts.contains("2x"));
    EXPECT_TRUE(texts.contains("Adult"));
    EXPECT_TRUE(texts.contains("#VRN-1"));
    EXPECT_TRUE(texts.contains("Aino Virtanen"));
    EXPECT_EQ(Text(screen, u"TotalWithVat"), "78.00 €");
    EXPECT_EQ(receiptsOpened_, 1);
    Grab("StoreReceipt-Lounge");
}

TEST_F(StoreReceiptTest, RedeemingActivatesTheVoucherAndItsCountdownRunsOut) {
    StoreReceiptDetailsPresenter* screen = Screen();
    auto order = PreOrder(2, Status::VALID);
    // Starts a fetch of order 2 through the cache, so that the answer below is stored there.
    const rx::Disposable cached = orders_->GetOrFetch(2).Subscribe([](const auto&) {});
    AnswerOrder(order);  // the cache holds the very order the list showed
    Open(screen, order, Receipt::ReceiptType::PRE_ORDER);
    EXPECT_TRUE(screen->NeedsReload());
    EXPECT_TRUE(Shows(screen, u"RedeemInfo"));
    EXPECT_EQ(Text(screen, u"Status"), "Ready to redeem");

    // Cancelling the question does nothing.
    harness_.Tap(*screen->Object()->FindDescendant(u"RedeemButton"));
    harness_.Settle();
    AnswerQuestion(PopupResult::Cancel);
    EXPECT_TRUE(completed_.empty());

    Redeem(screen);
    EXPECT_EQ(completed_, std::vector<int>({2}));
    AnswerCompletion(200);
    // Fails only if order 2 is still cached and no second fetch was made. Either dropping the
    // entry or having begun the new fetch is accepted.
    EXPECT_FALSE(orders_->ExistsInCache(2) && fetchedIds_.size() < 2);
    auto activated = PreOrder(2, Status::ACTIVATED);
    AnswerOrder(activated);
    EXPECT_EQ(Text(screen, u"Status"), "Redeemed now");
    EXPECT_TRUE(Shows(screen, u"ActivationCountdown"));
    EXPECT_TRUE(Shows(screen, u"ActivatedRow"));
    // The activation has just happened, so the full two minutes remain.
    EXPECT_EQ(Text(screen, u"Countdown"), "00:02:00");
    Grab("StoreReceipt-Countdown");

    // 125 seconds is five more than the 120 of the countdown, so it has surely run out.
    harness_.Clock().Advance(std::chrono::seconds(125));
    harness_.Settle();
    EXPECT_EQ(Text(screen, u"Status"), "Used");
    EXPECT_FALSE(Shows(screen, u"RedeemArea"));
    // This is the object passed to AnswerOrder, so the end of the countdown must change the
    // order's stored status and not just the label.
    EXPECT_EQ(activated->PreOrder->StoredStatus(), Status::REDEEMED);
}

TEST_F(StoreReceiptTest, AFailedRedemptionOffersRetryWhichRedeemsAFreshValidOrder) {
    StoreReceiptDetailsPresenter* screen = Screen();
    Open(screen, PreOrder(2, Status::VALID), Receipt::ReceiptType::PRE_ORDER);
    Redeem(screen);
    // Has to be registered before the failing answer, which logs the warning.
    harness_.ExpectWarning(QStringLiteral("Failed to redeem order with id: 2"));
    AnswerCompletion(500);
    ASSERT_NE(screen->Object()->FindDescendant(u"RedeemProgress")->Children().value(0), nullptr);
    EXPECT_TRUE(TextsUnder(screen->Object()).contains("We couldn't redeem your voucher. Try again at the counter."));

    harness_.TapText(QStringLiteral("Try again"));
    harness_.Settle();
    // The retry first loads the order again and sends the second completion once a valid one
    // arrives. It asks no new question, so no popup is answered here.
    AnswerOrder(PreOrder(2, Status::VALID));
    EXPECT_EQ(completed_, std::vector<int>({2, 2}));
    // 204 counts as success just as 200 does in the other tests.
    AnswerCompletion(204);
    AnswerOrder(PreOrder(2, Status::ACTIVATED));
    EXPECT_TRUE(Shows(screen, u"ActivationCountdown"));
}

TEST_F(StoreReceiptTest, ARedemptionSentForAnotherReceiptStillDropsTheCachedOrder) {
    StoreReceiptDetailsPresenter* screen = Screen();
    Open(screen, PreOrder(2, Status::VALID), Receipt::ReceiptType::PRE_ORDER);
    Redeem(screen);
    // The screen moves to another receipt while the completion for order 2 is still unanswered.
    Open(screen, LoungeVisit(1, Now().addSecs(3600)), Receipt::ReceiptType::LOUNGE);
    const rx::Disposable cached = orders_->GetOrFetch(2).Subscribe([](const auto&) {});
    AnswerOrder(PreOrder(2, Status::VALID));
    // Makes the check after the completion meaningful: the order must be in the cache before it
    // can be dropped.
    ASSERT_TRUE(orders_->ExistsInCache(2));
    AnswerCompletion(200);
    EXPECT_FALSE(orders_->ExistsInCache(2));
    // The late order belongs to the receipt that was left, so it must not replace the lounge
    // receipt.
    AnswerOrder(PreOrder(2, Status::ACTIVATED));
    EXPECT_EQ(screen->AnalyticsName(), QStringLiteral("Lounge Receipt"));  // the lounge stays on screen
    EXPECT_FALSE(Shows(screen, u"RedeemArea"));
}

TEST_F(StoreReceiptTest, AnOrderWithTwoStorePartsShowsThePartOfTheReceiptsType) {
    StoreReceiptDetailsPresenter* screen = Screen();
    auto both = PreOrder(3, Status::VALID);
    // Puts a lounge part into a to-go order, so one order yields a receipt of each type.
    both->LoungeOrder = LoungeVisit(3, Now().addSecs(3600))->LoungeOrder;
    Open(screen, both, Receipt::ReceiptType::LOUNGE);
    EXPECT_TRUE(Shows(screen, u"LoungeInstructions"));
    EXPECT_FALSE(Shows(screen, u"StatusRow"));
    // The same order is opened again with the other type, so parts shown for the lounge must be
    // hidden again.
    Open(screen, both, Receipt::ReceiptType::PRE_ORDER);
    EXPECT_TRUE(Shows(screen, u"StatusRow"));
    EXPECT_FALSE(Shows(screen, u"LoungeInstructions"));
}

TEST_F(StoreReceiptTest, AnExpiredActivationShowsRedeemedAtOnce) {
    StoreReceiptDetailsPresenter* screen = Screen();
    auto order = PreOrder(2, Status::ACTIVATED);
    // 600 seconds ago is well past the two-minute countdown, so "Used" must appear without any
    // move of the clock.
    order->PreOrder->activatedDateTime = Now().addSecs(-600);
    Open(screen, order, Receipt::ReceiptType::PRE_ORDER);
    EXPECT_EQ(Text(screen, u"Status"), "Used");
    EXPECT_FALSE(Shows(screen, u"RedeemArea"));
    EXPECT_TRUE(Shows(screen, u"ActivatedRow"));
}

}  // namespace
}  // namespace varnholm::testing
