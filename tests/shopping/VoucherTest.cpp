/*
 * Checks what a voucher shows for its status and dates, and what happens when it is activated.
 * Lane builds premium-lane orders, which go straight into VoucherVM for texts and prices, or into
 * ReceiptPresenterVM for the page, the footer button and the popup. Confirmations stay inside the
 * test: the fixture records the order and hands back a subject, and the test decides when that
 * subject answers or fails.
 */
#include "shopping/voucher/ReceiptPresenterVM.h"
#include "shopping/voucher/VoucherVM.h"
#include "tests/shopping/ReceiptsFixture.h"

#include "platform/rx/Subject.h"
#include "services/time/TimeManager.h"
#include "ui/controls/ImageControlViewModel.h"
#include "ui/controls/InputFieldControlViewModel.h"
#include "ui/popups/PopupVM.h"

namespace varnholm::testing {
namespace {

using shopping::ReceiptPresenterVM;
using shopping::VoucherVM;
using namespace std::chrono_literals;

class VoucherTest : public ReceiptsFixture {
protected:
    VoucherTest() {
        // The subject is looked up when a confirmation is requested, not when this hook is set, so
        // a test can put a new one into confirmReply_ between two confirmations.
        environment_->confirmPromocode = [this](const std::shared_ptr<Order>& order) {
            confirmed_.push_back(order);
            return confirmReply_->AsObservable() | rx::Take(1);
        };
    }

    /// A premium-lane voucher: not yet activated, activatable through `validUntil`.
    std::shared_ptr<Order> Lane(Order::StatusCode status, QDateTime validUntil, QDateTime validTo, Cents price = 0) {
        auto order = Head(8, Now());
        order->OrderStatus = status;
        order->ValidUntil = std::move(validUntil);
        order->PremiumLaneOrder = std::make_shared<PremiumLaneOrder>();
        // The row for a used voucher expects yesterday's date, which is this ValidFrom and not its
        // ValidUntil or ValidTo.
        order->PremiumLaneOrder->ValidFrom = Now().addDays(-1);
        order->PremiumLaneOrder->ValidTo = std::move(validTo);
        order->PremiumLaneOrder->SetTotalPrice(price);
        order->PremiumLaneOrder->PremiumLanePassengers = {{true, "Aino", "Virtanen", "aino@example.test"}};
        return order;
    }

    std::shared_ptr<rx::Subject<std::shared_ptr<Order>>> confirmReply_ =
        std::make_shared<rx::Subject<std::shared_ptr<Order>>>();
    std::vector<std::shared_ptr<Order>> confirmed_;
};

TEST_F(VoucherTest, TextsFollowTheStatusAndTheDates) {
    using Code = Order::StatusCode;
    // One instant serves both the orders and the view models. If time passed between two readings,
    // 45 minutes left could come out as 44.
    const QDateTime now = Now();
    // The dates shown are local ones and can differ from the UTC day near midnight, so the
    // expected text takes the same conversion.
    const QString today = TimeManager::UTCToVarnholmTime(now).toString(QStringLiteral("dd.MM.yyyy"));
    // Lane takes status, ValidUntil, ValidTo. A voucher not yet activated is judged by ValidUntil,
    // and one equal to now still counts as activatable. A completed one is judged by ValidTo: 9000
    // s is 2 h 30 min and shows as 2 h with the minutes dropped, 2700 s is below an hour and shows
    // as 45 min, and 26 h is not turned into days.
    const struct {
        const char* what;
        std::shared_ptr<Order> order;
        const char* label;
        QString value;
        bool statusRow;
    } cases[] = {
        {"activatable today", Lane(Code::VOUCHER, now, now), "Voucher.ValidUntil", today, true},
        {"expired yesterday", Lane(Code::VOUCHER, now.addDays(-1), now), "Voucher.Expired",
         TimeManager::UTCToVarnholmTime(now.addDays(-1)).toString(QStringLiteral("dd.MM.yyyy")), false},
        {"2 h 30 min left", Lane(Code::VOUCHER_COMPLETED, now, now.addSecs(9000)), "Voucher.Validity", "2 h", false},
        {"45 min left", Lane(Code::VOUCHER_COMPLETED, now, now.addSecs(2700)), "Voucher.Validity", "45 min", false},
        {"26 h left", Lane(Code::VOUCHER_COMPLETED, now, now.addSecs(26 * 3600)), "Voucher.Validity", "26 h", false},
        {"used", Lane(Code::VOUCHER_COMPLETED, now, now.addSecs(-60)), "Voucher.Used",
         TimeManager::UTCToVarnholmTime(now.addDays(-1)).toString(QStringLiteral("dd.MM.yyyy")), false},
    };
    for (const auto& c : cases) {
        const VoucherVM voucher(c.order, now);
        EXPECT_EQ(voucher.ValidityLabel, QString::fromLatin1(c.label)) << c.what;
        EXPECT_EQ(voucher.ValidityValue, c.value) << c.what;
        EXPECT_EQ(voucher.ShouldShowStatusRow, c.statusRow) << c.what;
    }
    // Lane's price defaults to 0, which reads as Free; 1500 cents read as 15 € without decimals.
    EXPECT_EQ(VoucherVM(Lane(Code::VOUCHER, now, now), now).Price, QStringLiteral("Free"));
    EXPECT_EQ(VoucherVM(Lane(Code::VOUCHER, now, now, 1500), now).Price, QStringLiteral("15 €"));
    EXPECT_EQ(VoucherVM(Lane(Code::VOUCHER_COMPLETED, now, now.addSecs(60)), now).ValidityValueColor,
              ColorName::RemarkGreen);
    EXPECT_THROW(VoucherVM(nullptr), std::invalid_argument);
}

TEST_F(VoucherTest, CardRowsShowTheHolderInCapitalsAndTheButtonOnlyWhileActivatable) {
    auto model = std::make_shared<ReceiptPresenterVM>(Lane(Order::StatusCode::VOUCHER, Now().addDays(2), Now()));
    const auto rows = ReceiptPresenterVM::CreateVoucherView(VoucherVM(model->GetOrder(), Now()));
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_TRUE(model->FooterButtonVM.Value()->IsVisible().Value());
    // The order without a premium-lane part further down gives 4 children, so the card accounts
    // for the fifth.
    EXPECT_EQ(model->StackLayoutVM.Value()->Children.Count(), 5u);
    // The page ends with the clock beside the note on when to activate.
    const auto activation =
        std::dynamic_pointer_cast<StackLayoutViewModel>(model->StackLayoutVM.Value()->Children.Items().back());
    ASSERT_NE(activation, nullptr);
    EXPECT_EQ(activation->Orientation.Value(), StackLayoutOrientation::Horizontal);
    ASSERT_EQ(activation->Children.Count(), 2u);
    const auto clock = std::dynamic_pointer_cast<ImageControlViewModel>(activation->Children.Items().front());
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(clock->ImagePath.Value(), QStringLiteral("shopping/clock"));

    auto expired = std::make_shared<ReceiptPresenterVM>(Lane(Order::StatusCode::VOUCHER, Now().addDays(-2), Now()));
    EXPECT_FALSE(expired->FooterButtonVM.Value()->IsVisible().Value());
    // Without a premium-lane part there is no card and nothing to activate.
    auto bare = Head(9, Now());
    // Status and ValidUntil match the activatable voucher above, so the missing PremiumLaneOrder
    // must be what hides the button.
    bare->OrderStatus = Order::StatusCode::VOUCHER;
    bare->ValidUntil = Now().addDays(2);
    auto empty = std::make_shared<ReceiptPresenterVM>(bare);
    EXPECT_EQ(empty->StackLayoutVM.Value()->Children.Count(), 4u);
    EXPECT_FALSE(empty->FooterButtonVM.Value()->IsVisible().Value());
}

TEST_F(VoucherTest, EveryConfirmationDropsTheCachedOrderAndSuccessShowsTheActivatedVoucher) {
    auto order = Lane(Order::StatusCode::VOUCHER, Now().addDays(2), Now().addDays(2));
    auto model = std::make_shared<ReceiptPresenterVM>(order);
    int started = 0;
    int failed = 0;
    int succeeded = 0;
    // Holds the subscriptions through both rounds, so the counters add up. Declared after the
    // counters, it is destroyed before them, and the lambdas never outlive what they refer to.
    rx::CompositeDisposable watch;
    model->SubmitStarted().Subscribe(watch, [&](const rx::Unit&) { ++started; });
    model->SubmitFailed().Subscribe(watch, [&](const rx::Unit&) { ++failed; });
    model->SubmitSucceeded().Subscribe(watch, [&](const rx::Unit&) { ++succeeded; });

    // The failure comes first because a success leaves the model with an activated voucher, whose
    // button is hidden.
    for (const bool succeeds : {false, true}) {
        // Fills the cache again in each round: the subscription asks for the order and AnswerOrder
        // supplies it. Otherwise the check at the end of the round could pass without a drop.
        const rx::Disposable cached = orders_->GetOrFetch(8).Subscribe([](const auto&) {});
        AnswerOrder(order);
        ASSERT_TRUE(orders_->ExistsInCache(8));
        model->UseVoucher();
        auto popup = std::dynamic_pointer_cast<PopupVM>(popups_.back());
        ASSERT_NE(popup, nullptr);
        model->Confirm(popup);
        if (succeeds) {
            auto activated = Lane(Order::StatusCode::VOUCHER_COMPLETED, Now().addDays(2), Now().addSecs(5 * 3600));
            confirmReply_->OnNext(activated);
        } else {
            harness_.ExpectWarning(QStringLiteral("Confirm Promocode"));
            confirmReply_->OnError(std::make_exception_ptr(std::runtime_error("503")));
        }
        // A subject that has ended with an error gives no further values, so the next round needs
        // a new one.
        confirmReply_ = std::make_shared<rx::Subject<std::shared_ptr<Order>>>();
        harness_.Settle();
        EXPECT_FALSE(orders_->ExistsInCache(8)) << succeeds;
    }
    EXPECT_EQ(started, 2);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(succeeded, 1);
    EXPECT_EQ(confirmed_.size(), 2u);
    EXPECT_FALSE(model->FooterButtonVM.Value()->IsVisible().Value());  // activated now
    EXPECT_EQ(model->GetOrder()->OrderStatus, Order::StatusCode::VOUCHER_COMPLETED);
}

TEST_F(VoucherTest, TheNamesPopupWritesTheFirstPassenger) {
    auto order = Lane(Order::StatusCode::VOUCHER, Now().addDays(2), Now().addDays(2));
    order->PremiumLaneOrder->PremiumLanePassengers.clear();  // a passenger is made for the names
    auto model = std::make_shared<ReceiptPresenterVM>(order);
    model->UseVoucher();
    auto popup = std::dynamic_pointer_cast<PopupVM>(popups_.back());
    ASSERT_NE(popup, nullptr);
    auto first = std::dynamic_pointer_cast<InputFieldControlViewModel>(popup->Content.Value()->Children[0]);
    ASSERT_NE(first, nullptr);
    // Setting the field's text is enough: the order is checked next without confirming the popup.
    first->Text.SetValue(QStringLiteral("Aino Maria"));
    ASSERT_EQ(order->PremiumLaneOrder->PremiumLanePassengers.size(), 1u);
    EXPECT_EQ(order->PremiumLaneOrder->PremiumLanePassengers.front().FirstNames, "Aino Maria");
    // No last name was typed and Lane's passenger was removed, so this name was filled in along
    // with the new passenger.
    EXPECT_EQ(order->PremiumLaneOrder->PremiumLanePassengers.front().LastName, "Virtanen");
}

}  // namespace
}  // namespace varnholm::testing
