/*
 * Drives the checkout popup's view model as a user would: a test fills the cart, opens the popup,
 * clicks, and answers the order request by hand. Environment callbacks supply the cards and the
 * backend and record navigation and receipts, while a manual clock steps over the 3 s for which an
 * outcome stays on show. The cart and cards have to be ready before the popup is built, because it
 * reads the cards during construction. Checks look at the popup's observable values, the cart and
 * the fixture's records.
 */
#include "account/checkout/ShoppingCartPageVM.h"

#include "account/cart/ShoppingCart.h"
#include "platform/rx/Return.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Throw.h"
#include "services/http/HttpResponseException.h"
#include "services/models/Order.h"
#include "shell/localisation/LocalizationManager.h"
#include "shell/util/ManagerRegistry.h"
#include "tests/account/AccountTestItems.h"
#include "tests/services/models/TestModelContext.h"
#include "tests/ui/support/ControlKitFixture.h"
#include "ui/controls/LabelControlViewModel.h"
#include "ui/controls/TupleVM.h"

#include <gtest/gtest.h>

namespace varnholm {
namespace {

using namespace std::chrono_literals;

PaymentCard Card(int tokenId, bool isDefault) {
    PaymentCard card;
    card.TokenId = tokenId;
    card.CardName = QStringLiteral("Card %1").arg(tokenId);
    card.Type = QStringLiteral("Visa");
    card.Pan = QStringLiteral("1111");
    card.ExpireMonth = QStringLiteral("07");
    card.ExpireYear = QStringLiteral("2027");
    card.IsDefault = isDefault;
    return card;
}

/// A backend whose order creation answers when the test says so; it records every order asked for.
struct HeldBackend {
    std::vector<CreateOrderRequest> requests;
    std::shared_ptr<rx::Subject<std::shared_ptr<Order>>> created =
        std::make_shared<rx::Subject<std::shared_ptr<Order>>>();
    int completeStatus = 200;

    PaymentBackend Make() {
        PaymentBackend backend;
        backend.accessToken = [] { return rx::Return(QStringLiteral("token")); };
        backend.createOrder = [this](const QString&, const CreateOrderRequest& request) {
            requests.push_back(request);
            return created->AsObservable();
        };
        backend.completeOrder = [this](const QString&, int) {
            net::HttpResponse reply;
            reply.statusCode = completeStatus;
            reply.statusMessage = completeStatus == 200 ? QStringLiteral("OK") : QStringLiteral("Server Error");
            return rx::Return(reply);
        };
        backend.forgetOrder = [](int) {};
        return backend;
    }
    // The next subject is installed before this one is answered, so a retry started by the answer
    // waits for its own reply instead of joining a completed subject.
    void Create(std::shared_ptr<Order> order) {
        const auto current = std::exchange(created, std::make_shared<rx::Subject<std::shared_ptr<Order>>>());
        current->OnNext(std::move(order));
        current->OnCompleted();
    }
    void Refuse(const char* errorCode) {
        const auto current = std::exchange(created, std::make_shared<rx::Subject<std::shared_ptr<Order>>>());
        // The refusal arrives as a 409 whose JSON body carries the code, so the path from response
        // body to shown text is exercised, not just the popup's reaction.
        current->OnError(std::make_exception_ptr(HttpResponseException(
            QStringLiteral("Conflict"), 409, QUrl(),
            QStringLiteral("{\"Message\":\"refused\",\"ErrorCode\":\"%1\"}").arg(QLatin1String(errorCode)))));
    }
};

class ShoppingCartPageVMTest : public ::testing::Test {
protected:
    ManualClock clock{test::Utc(1, 8)};
    TestModelContext context{&clock};
    ManagerRegistry registry{clock};
    testing::AppTexts texts;
    HeldBackend backend;
    std::shared_ptr<ShoppingCart> cart = std::make_shared<ShoppingCart>();
    // The default card stands second, so choosing simply the first card would fail the tests that
    // expect 4102.
    std::vector<std::shared_ptr<PaymentCard>> cards{std::make_shared<PaymentCard>(Card(4101, false)),
                                                    std::make_shared<PaymentCard>(Card(4102, true))};
    std::vector<std::shared_ptr<Order>> parkingReceipts;
    std::vector<std::shared_ptr<Receipt>> storeReceipts;
    int homeRoots = 0;
    std::vector<PopupResult> closed;
    // Declared after the backend, cart and records that its callbacks use, so the fixture lets go
    // of it before they are destroyed.
    std::shared_ptr<ShoppingCartPageVM> popup;
    rx::Disposable closedWatch;

    // Runs before any test body, so the localisation manager is in place when a popup is built.
    ShoppingCartPageVMTest() { registry.Place(std::make_shared<LocalizationManager>(texts)); }

    // Builds a new popup over the current cart. The callbacks capture the fixture and read its
    // fields when called, but the cards are read during construction unless a preselected card is
    // given, so changes to the list belong before this call.
    void Open(const std::shared_ptr<PaymentCardControlVM>& preselected = nullptr) {
        PaymentEnvironment environment;
        environment.paymentBackend = [this] { return backend.Make(); };
        environment.cards = [this] { return rx::Return(cards); };
        environment.showHomeAsRoot = [this] { ++homeRoots; };
        environment.openParkingReceipt = [this](const std::shared_ptr<Order>& order) {
            parkingReceipts.push_back(order);
        };
        environment.openStoreReceipt = [this](const std::shared_ptr<Receipt>& receipt) {
            storeReceipts.push_back(receipt);
        };
        popup = std::make_shared<ShoppingCartPageVM>(environment, cart, clock, QStringLiteral("ShoppingCart.Title"),
                                                     QStringLiteral("https://varnholm.example/terms"), preselected);
        closedWatch =
            popup->ClosedWithResult().Subscribe([this](const PopupResult& result) { closed.push_back(result); });
    }

    void AddLounge(int id, const char* name, Cents price, int quantity) {
        // The VAT is simply a fifth of the price, 790 for 3950; the tests below compare prices and
        // not VAT.
        cart->AddProduct(std::shared_ptr<IProductBase>(test::MakeProduct<LoungeProduct>(id, name, price, price / 5)),
                         quantity);
    }

    // The helpers below rely on this stack holding the header at index 0 and the column of item
    // cards at index 1.
    std::shared_ptr<StackLayoutViewModel> Content() const {
        return std::dynamic_pointer_cast<StackLayoutViewModel>(popup->ScrollContentVM.Value()->Content.Value());
    }
    /// The item cards of the sheet, in order.
    std::vector<std::shared_ptr<ShoppingCartItemVM>> Items() const {
        // This is a snapshot: a delete rebuilds the sheet, so a test calls Items again to see the
        // new cards. A child of another type would appear as a null entry.
        std::vector<std::shared_ptr<ShoppingCartItemVM>> items;
        const auto column = std::dynamic_pointer_cast<StackLayoutViewModel>(Content()->Children[1]);
        for (const ViewModelPtr& child : column->Children.Items()) {
            items.push_back(std::dynamic_pointer_cast<ShoppingCartItemVM>(child));
        }
        return items;
    }
    QString ItemsHeader() const {
        const auto header = std::dynamic_pointer_cast<TupleVM>(Content()->Children[0]);
        return std::dynamic_pointer_cast<LabelControlViewModel>(header->RightControl.Value())
            ->Text()
            .Value()
            .value_or(QString());
    }
    // The box is ticked first because paying waits for the terms. The click goes straight to the
    // popup's handler, not through the button.
    void AcceptTermsAndPay() {
        popup->TermsOfUse.Value()->IsChecked.SetValue(true);
        popup->FooterClicked();
    }
    static std::shared_ptr<Order> LoungeOrderWithReceipt() {
        auto order = std::make_shared<Order>();
        order->OrderId = 77;
        order->LoungeOrder = std::make_shared<LoungeOrder>();
        return order;
    }
};

TEST_F(ShoppingCartPageVMTest, TheDefaultCardIsChosenAndPayingWaitsForTheTerms) {
    AddLounge(7, "Lounge visit", 3950, 2);
    Open();
    ASSERT_TRUE(popup->SelectedCard());
    EXPECT_EQ(popup->SelectedCard()->TokenId, 4102);
    EXPECT_TRUE(popup->TermsOfUse.Value()->IsVisible().Value());
    EXPECT_EQ(popup->Footer->TextKey().Value(), QStringLiteral("ShoppingCart.FooterButton.Checkout"));
    EXPECT_FALSE(popup->Footer->IsEnabled.Value());

    // A tap on the disabled button points at the terms; ticking them restores the look and enables paying.
    popup->Footer->OnDisabledClickAction();
    EXPECT_EQ(popup->TermsOfUse.Value()->TextKey.Value(), QStringLiteral("Generic.TermsOfUse.ErrorPrefix"));
    EXPECT_EQ(popup->TermsOfUse.Value()->TextColor.Value(), ColorName::StatusCancelled);
    popup->TermsOfUse.Value()->IsChecked.SetValue(true);
    EXPECT_EQ(popup->TermsOfUse.Value()->TextKey.Value(), QStringLiteral("Generic.TermsOfUse.Prefix"));
    EXPECT_EQ(popup->TermsOfUse.Value()->BorderColor.Value(), ColorName::TextDark);
    EXPECT_TRUE(popup->Footer->IsEnabled.Value());
    // The button follows the box in both directions, so unticking has to disable it again.
    popup->TermsOfUse.Value()->IsChecked.SetValue(false);
    EXPECT_FALSE(popup->Footer->IsEnabled.Value());
}

TEST_F(ShoppingCartPageVMTest, WithoutStoredCardsTheButtonAddsACard) {
    // Emptied before Open, which reads the list while it builds the popup.
    cards.clear();
    AddLounge(7, "Lounge visit", 3950, 1);
    Open();
    EXPECT_FALSE(popup->SelectedCard());
    EXPECT_FALSE(popup->TermsOfUse.Value()->IsVisible().Value());
    EXPECT_EQ(popup->Footer->TextKey().Value(), QStringLiteral("ShoppingCart.FooterButton.AddPaymentCard"));
    // Without a card there is nothing to pay with, so the button is enabled although no terms were
    // accepted. A click closes the popup with Ok and requests no order.
    EXPECT_TRUE(popup->Footer->IsEnabled.Value());
    popup->FooterClicked();
    EXPECT_EQ(closed, std::vector<PopupResult>{PopupResult::Ok});
    EXPECT_TRUE(backend.requests.empty());
}

TEST_F(ShoppingCartPageVMTest, ACardThatCannotBeReadLeavesPayingImpossibleUntilARetryReadsIt) {
    AddLounge(7, "Lounge visit", 3950, 1);
    bool fail = true;
    PaymentEnvironment environment;
    environment.paymentBackend = [this] { return backend.Make(); };
    // fail is captured by reference and looked at on each read, so flipping it lets the retry
    // succeed with the same environment.
    environment.cards = [this, &fail] {
        return fail ? rx::Throw<PaymentEnvironment::Cards>(std::make_exception_ptr(std::runtime_error("down")))
                    : rx::Return(cards);
    };
    popup = std::make_shared<ShoppingCartPageVM>(environment, cart, clock, QStringLiteral("ShoppingCart.Title"),
                                                 QString(), nullptr);
    // The error is already visible here because construction reads the cards and this source fails
    // at once. Paying stays disabled, and the button does not turn into the one for adding a card.
    EXPECT_EQ(popup->CardLoading()->LoadingState.Value(), ProgressLoadingState::Error);
    EXPECT_FALSE(popup->TermsOfUse.Value()->IsVisible().Value());
    EXPECT_FALSE(popup->Footer->IsEnabled.Value());
    fail = false;
    popup->CardsRetryClick();
    EXPECT_EQ(popup->CardLoading()->LoadingState.Value(), ProgressLoadingState::Idle);
    EXPECT_TRUE(popup->SelectedCard());
}

TEST_F(ShoppingCartPageVMTest, APreselectedCardIsShownWithoutReadingTheList) {
    AddLounge(7, "Lounge visit", 3950, 1);
    cards.clear();  // a read would find nothing
    // Card 4103 was never in the list, so the selection can only come from this argument.
    Open(std::make_shared<PaymentCardControlVM>(Card(4103, false), false));
    ASSERT_TRUE(popup->SelectedCard());
    EXPECT_EQ(popup->SelectedCard()->TokenId, 4103);
}

TEST_F(ShoppingCartPageVMTest, OneTapPaysOnceAtTheAmountShownAndEverythingElseWaitsMeanwhile) {
    AddLounge(7, "Lounge visit", 3950, 2);
    AddLounge(8, "Sauna", 1500, 1);
    Open();
    AcceptTermsAndPay();
    popup->FooterClicked();  // a second tap while paying
    ASSERT_EQ(backend.requests.size(), 1u);
    // 2 × 3950 + 1500 = 9400, the same sum that the cart shows.
    EXPECT_EQ(backend.requests[0].TotalPrice, 9400);
    EXPECT_EQ(backend.requests[0].TotalPrice, cart->TotalPrice.Value());
    EXPECT_EQ(backend.requests[0].PaymentTokenId, 4102);
    EXPECT_TRUE(popup->ProgressOverlayVM->IsVisible.Value());

    // Back, close, the card row and deleting an item do nothing while the payment is on show.
    EXPECT_FALSE(popup->AllowDismiss());
    popup->OnBackPressed();
    popup->CloseClicked();
    popup->ChangeCardClicked();
    // The second card can be deleted at other times. Ignoring the delete here keeps the cart equal
    // to the order in flight, so the count stays at 2 + 1 = 3.
    popup->ShoppingCartItemDeleteClicked(Items()[1]);
    EXPECT_TRUE(closed.empty());
    EXPECT_EQ(cart->ProductCount.Value(), 3);

    // The fake's completion answers 200, which turns the overlay to Success. The popup stays
    // locked meanwhile, so the close click that follows has no effect.
    backend.Create(LoungeOrderWithReceipt());
    EXPECT_EQ(popup->ProgressOverlayVM->State.Value(), FullScreenProgressState::Success);
    popup->CloseClicked();
    EXPECT_TRUE(closed.empty());
    // Nothing closes until this wait is over; then a single Ok is recorded, and still just one
    // order has been requested.
    clock.Advance(3s);
    EXPECT_EQ(closed, std::vector<PopupResult>{PopupResult::Ok});
    EXPECT_TRUE(cart->IsEmpty());
    EXPECT_EQ(backend.requests.size(), 1u);
}

TEST_F(ShoppingCartPageVMTest, APaidOrderWithoutItsReceiptPartStillEndsOnHomeWithTheCartEmptied) {
    // parking chooses what goes into the cart, withPart whether the answered order holds its
    // reservation, and parkingReceipts how many receipts should open. Going home, emptying the
    // cart and closing with Ok are expected in each row regardless.
    struct Case {
        const char* name;
        bool parking;
        bool withPart;
        int parkingReceipts;
    };
    for (const Case& c : std::vector<Case>{{"parking with its reservation", true, true, 1},
                                           {"parking without a reservation", true, false, 0},
                                           {"lounge without a lounge order", false, false, 0}}) {
        SCOPED_TRACE(c.name);
        // The rows share one fixture, so the previous row's records are cleared; an Ok left in
        // closed would break the comparison at the end. storeReceipts needs no clearing because
        // each row expects it to stay empty.
        cart->Clear();
        homeRoots = 0;
        parkingReceipts.clear();
        closed.clear();
        if (c.parking) {
            cart->AddProduct(
                std::shared_ptr<IShoppingCartProduct>(test::MakeReservation(2400, test::Utc(2, 8), test::Utc(4, 8))),
                1);
        } else {
            AddLounge(7, "Lounge visit", 3950, 1);
        }
        // Each row gets a new popup with its own terms box, which has to be ticked again.
        Open();
        AcceptTermsAndPay();
        auto order = std::make_shared<Order>();
        if (c.withPart) {
            order->ParkingOrder = test::MakeReservation(2400, test::Utc(2, 8), test::Utc(4, 8));
        }
        backend.Create(order);
        clock.Advance(3s);
        EXPECT_EQ(homeRoots, 1);
        EXPECT_EQ(int(parkingReceipts.size()), c.parkingReceipts);
        EXPECT_TRUE(storeReceipts.empty());
        EXPECT_TRUE(cart->IsEmpty());
        EXPECT_EQ(closed, std::vector<PopupResult>{PopupResult::Ok});
    }
}

TEST_F(ShoppingCartPageVMTest, ARefusalShowsItsTextsForThreeSecondsAndKeepsTheCartForAnotherTry) {
    AddLounge(7, "Lounge visit", 3950, 1);
    Open();
    AcceptTermsAndPay();
    // This code selects the lounge's own texts, while the unrecognised one further down falls back
    // to the general payment failure.
    backend.Refuse("MaximumOrderLimitReached");
    EXPECT_EQ(popup->ProgressOverlayVM->State.Value(), FullScreenProgressState::Failure);
    EXPECT_EQ(popup->ProgressOverlayVM->FailureHeaderTextKey.Value(),
              QStringLiteral("LoungeOrder.AvailabilityFail.Title"));
    // After 3 s the overlay is hidden and also set back to Progress, so the next attempt does not
    // open on the old failure.
    clock.Advance(3s);
    EXPECT_FALSE(popup->ProgressOverlayVM->IsVisible.Value());
    EXPECT_EQ(popup->ProgressOverlayVM->State.Value(), FullScreenProgressState::Progress);
    EXPECT_FALSE(cart->IsEmpty());
    EXPECT_TRUE(closed.empty());

    // The terms are still ticked from the first try, so the click alone sends the second request.
    popup->FooterClicked();
    backend.Refuse("Unknown");
    EXPECT_EQ(popup->ProgressOverlayVM->FailureHeaderTextKey.Value(), QStringLiteral("Payment.Fail.Title"));
    EXPECT_EQ(backend.requests.size(), 2u);
}

TEST_F(ShoppingCartPageVMTest, TheSheetListsTheItemsAndADeleteRebuildsItWithLowerSums) {
    AddLounge(7, "Executive lounge visit", 3950, 2);  // a title longer than 16 characters
    AddLounge(8, "Sauna", 1500, 1);
    Open();
    const auto items = Items();
    ASSERT_EQ(items.size(), 2u);
    // The first card offers no delete, while the one after it does.
    EXPECT_FALSE(items[0]->Removable.Value());
    EXPECT_TRUE(items[1]->Removable.Value());
    const auto title = std::dynamic_pointer_cast<TupleVM>(items[0]->Content->Children[0]);
    // The title keeps its first 16 characters, "Executive lounge", followed by three dots.
    EXPECT_EQ(std::dynamic_pointer_cast<LabelControlViewModel>(title->LeftControl.Value())->Text().Value(),
              QStringLiteral("Executive lounge..."));
    // The header counts units and not cards: 2 + 1 = 3 over two cards.
    EXPECT_EQ(ItemsHeader(), QStringLiteral("Items 3"));

    // The local items list keeps this card alive while its own callback rebuilds the sheet.
    // Removing it takes off one unit and 1500, which leaves 2 units and 9400 − 1500 = 7900.
    items[1]->DeleteConfirmed();
    EXPECT_EQ(Items().size(), 1u);
    EXPECT_EQ(ItemsHeader(), QStringLiteral("Items 2"));
    EXPECT_EQ(cart->TotalPrice.Value(), 7900);
}

TEST_F(ShoppingCartPageVMTest, AParkingReservationComesFirstAndCannotBeDeleted) {
    // The lane is added before the reservation, so the order checked below cannot be the order of
    // insertion. Only the lane may be deleted afterwards.
    cart->AddProduct(std::shared_ptr<IShoppingCartProduct>(test::MakeLane(2, 1500, 300)), 1);
    cart->AddProduct(
        std::shared_ptr<IShoppingCartProduct>(test::MakeReservation(2400, test::Utc(2, 8), test::Utc(4, 8))), 1);
    Open();
    const auto items = Items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_TRUE(std::dynamic_pointer_cast<ParkingOrder>(items[0]->Product.Value()));
    EXPECT_FALSE(items[0]->Removable.Value());
    EXPECT_TRUE(items[1]->Removable.Value());
}

}  // namespace
}  // namespace varnholm
