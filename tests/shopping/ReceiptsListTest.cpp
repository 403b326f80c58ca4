/*
 * Checks how the receipts list loads, groups, fails, reloads and recycles its rows. A load needs
 * two answers in turn: the orders, then the services that give receipts their shops, and rows with
 * a shop are filled after the second. Tests hold back or reorder these answers to reach the states
 * in between. Helpers read just the visible rows, so a row that failed or was hidden does not
 * count.
 */
#include "shopping/receipts/MyReceiptsPresenter.h"
#include "shopping/receipts/ReceiptView.h"
#include "shopping/receipts/StoreReceiptDetailsPresenter.h"
#include "tests/shopping/ReceiptsFixture.h"

namespace varnholm::testing {
namespace {

using shopping::MyReceiptsPresenter;
using shopping::ReceiptView;

class ReceiptsListTest : public ReceiptsFixture {
protected:
    // Builds and activates the screen but leaves Init to the test, since that starts the first
    // fetch.
    MyReceiptsPresenter* List() {
        auto* list = dynamic_cast<MyReceiptsPresenter*>(BuildScreen(&MyReceiptsPresenter::staticMetaObject));
        list->Object()->SetActive(true);
        return list;
    }
    /// The first-line headers of the rows shown in a group, top to bottom.
    QStringList Rows(MyReceiptsPresenter* list, const char16_t* group) {
        QStringList headers;
        for (scene::SceneObject* row : list->Object()->FindDescendant(group)->Children()) {
            // Inactive rows remain children of the group, so without this check a row that failed
            // to fill would be listed too.
            if (row->IsSelfActive()) {
                headers.push_back(TextsUnder(row).value(0));
            }
        }
        return headers;
    }
    bool Shows(MyReceiptsPresenter* list, const char16_t* name) {
        return list->Object()->FindDescendant(name)->IsActiveInHierarchy();
    }
};

TEST_F(ReceiptsListTest, GroupsCurrentAndPastNewestFirstAndABrokenRowFailsAlone) {
    MyReceiptsPresenter* list = List();
    list->Init();
    // Both bookmarks are set by Init itself, before any order has arrived.
    EXPECT_TRUE(viewManager_->HasBookmark(PresenterBookmark::PRE_ORDER_RECEIPT_BOOKMARK));
    EXPECT_TRUE(viewManager_->HasBookmark(PresenterBookmark::PARKING_RECEIPT_BOOKMARK));
    auto soon = LoungeVisit(1, Now().addSecs(3600));
    auto later = LoungeVisit(2, Now().addDays(2));
    auto old = LoungeVisit(3, Now().addDays(-10));
    auto parking = Head(4, Now().addDays(-1));
    parking->ParkingOrder = std::make_shared<ParkingOrder>();
    parking->ParkingOrder->ParkingHall = QStringLiteral("P3");
    parking->ParkingOrder->StartTime = Now().addDays(-1);
    // Started yesterday but ends in three days, so it is current. Its sort date, one day back,
    // puts it last in that group.
    parking->ParkingOrder->EndTime = Now().addDays(3);
    // No service in Shops() has this id, so filling this row fails.
    auto broken = PreOrder(5, ToGoOrder::ToGoStatus::VALID, QStringLiteral("closed-shop"));
    auto voucher = PreOrder(6, ToGoOrder::ToGoStatus::VALID);
    // Handed over out of order, so the expected sequence can only come from the list's own
    // sorting.
    AnswerOrders({soon, old, parking, later, broken, voucher});
    // Announced before the services arrive, because their arrival is what makes the broken row
    // fail and log.
    harness_.ExpectWarning(QStringLiteral("ReceiptView Init: Init failed"));
    AnswerServices(Shops());

    EXPECT_FALSE(list->GetProgressView()->AnimationIsPlaying());
    // By sort date: the visit in two days, the one in an hour, the voucher from ten minutes ago,
    // the parking from yesterday. The broken pre-order has the voucher's date but is missing.
    EXPECT_EQ(Rows(list, u"CurrentReceipts"),
              QStringList({"Northern Lounge", "Northern Lounge", "Voucher", "Parking reservation"}));
    EXPECT_EQ(Rows(list, u"PastReceipts"), QStringList({"Northern Lounge"}));
    EXPECT_FALSE(Shows(list, u"CurrentEmpty"));
    const QStringList texts = TextsUnder(list->Object());
    EXPECT_TRUE(texts.contains("Northern Lounge, Terminal 2, gate 30"));
    EXPECT_TRUE(texts.contains("78.00 €"));  // two adults at 39.00
    EXPECT_TRUE(texts.contains("Pick up at"));
    EXPECT_TRUE(texts.contains("P3"));
    Grab("MyReceipts-Groups");
}

TEST_F(ReceiptsListTest, EmptyGroupsShowTheirTextsAndAllRowsFailingShowsTheError) {
    MyReceiptsPresenter* list = List();
    list->Init();
    // With no orders there is no shop to look up, so both empty texts appear without a services
    // answer.
    AnswerOrders({});
    EXPECT_TRUE(Shows(list, u"CurrentEmpty"));
    EXPECT_TRUE(Shows(list, u"PastEmpty"));
    EXPECT_FALSE(list->GetProgressView()->ShowsError());

    // Both groups hold receipts and none can be filled: the whole list shows the error.
    list->UpdateReceipts(true);
    // One current and one past receipt, so each group has a row that can fail. The empty directory
    // below fails both; with one row left standing, as in the test above, no error would show.
    AnswerOrders(
        {PreOrder(5, ToGoOrder::ToGoStatus::VALID, QStringLiteral("gone")), LoungeVisit(3, Now().addDays(-9))});
    harness_.ExpectWarning(QStringLiteral("failed"));
    AnswerServices({});
    EXPECT_TRUE(list->GetProgressView()->ShowsError());
    EXPECT_FALSE(list->Object()->FindDescendant(u"Receipts")->IsSelfActive());
}

TEST_F(ReceiptsListTest, AnOlderLoadThatAnswersLateChangesNothing) {
    MyReceiptsPresenter* list = List();
    list->Init();
    // Keeps the first load's subject and swaps in a new one, so the two loads can be answered
    // separately and in the wrong order.
    const auto first = ordersReply_;
    ordersReply_ = std::make_shared<rx::Subject<std::vector<std::shared_ptr<Order>>>>();
    list->UpdateReceipts(true);  // the retry clears the cache and asks again
    // The late answer holds a visit from twenty days ago; had it been accepted, it would show up
    // in the past group, which must stay empty.
    first->OnNext({LoungeVisit(9, Now().addDays(-20))});
    AnswerOrders({LoungeVisit(1, Now().addSecs(3600))});
    AnswerServices(Shops());
    EXPECT_EQ(Rows(list, u"CurrentReceipts"), QStringList({"Northern Lounge"}));
    EXPECT_TRUE(Rows(list, u"PastReceipts").isEmpty());
}

TEST_F(ReceiptsListTest, ComingBackReloadsOnlyAfterAToGoReceipt) {
    MyReceiptsPresenter* list = List();
    list->Init();
    AnswerOrders({LoungeVisit(1, Now().addSecs(3600))});
    AnswerServices(Shops());
    auto* receipt = dynamic_cast<shopping::StoreReceiptDetailsPresenter*>(
        BuildScreen(&shopping::StoreReceiptDetailsPresenter::staticMetaObject));
    orders_->ClearCache();  // so that a reload shows as a fetch
    receipt->SetNeedsReload(false);
    list->OnNavigatedBack(receipt, {});
    // The one fetch is that of Init: coming back from a receipt that needs no reload asks for
    // nothing, even with an empty cache.
    EXPECT_EQ(ordersFetches_, 1);
    receipt->SetNeedsReload(true);
    list->OnNavigatedBack(receipt, {});
    EXPECT_EQ(ordersFetches_, 2);
}

TEST_F(ReceiptsListTest, AResetRowCarriesNothingOfAVoucherItShowed) {
    MyReceiptsPresenter* list = List();
    list->Init();
    auto lane = Head(7, Now());
    // A voucher not yet used: the status says so and both validity dates lie three days ahead,
    // which keeps it in the current group.
    lane->OrderStatus = Order::StatusCode::VOUCHER;
    lane->ValidUntil = Now().addDays(3);
    lane->PremiumLaneOrder = std::make_shared<PremiumLaneOrder>();
    lane->PremiumLaneOrder->ValidTo = Now().addDays(3);
    AnswerOrders({lane});
    AnswerServices(Shops());
    auto* row = list->Object()->FindDescendant(u"CurrentReceipts")->Children().value(0)->GetComponent<ReceiptView>();
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(TextsUnder(row->Object()).contains("Premium lane"));
    EXPECT_TRUE(TextsUnder(row->Object()).contains("Not activated"));
    auto* first = row->Object()->FindDescendant(u"FirstRow")->Children().value(0)->GetComponent<widgets::TextElement>();
    // Taken before the reset, as the reset changes the colour on the same element.
    const QColor voucherInk = first->Color();
    // Rows are reused for other receipts, so colour, texts and the extra fourth row must all go,
    // or the next receipt would inherit them.
    row->ResetObject();
    EXPECT_NE(first->Color(), voucherInk);
    EXPECT_TRUE(TextsUnder(row->Object()).isEmpty());
    EXPECT_FALSE(row->Object()->FindDescendant(u"FourthRow")->IsSelfActive());
}

}  // namespace
}  // namespace varnholm::testing
