/*
 * Tests paying from a prepared cart: the fixture fills the shared cart with products from the
 * sandbox, opens the checkout popup directly and records what its progress overlay shows. Each
 * test then accepts the terms, pays and compares three things: the recorded overlay states,
 * whether the popup has closed, and the create and complete requests. Backend failures are
 * injected before paying, since the order request goes out with the tap. The cart tells the
 * outcome too: it is emptied by a successful payment and kept by a failed one.
 */
#include "account/cart/ShoppingCart.h"
#include "account/checkout/ShoppingCartPageVM.h"
#include "app/BackendServices.h"
#include "services/backend/TrevalisAPI.h"
#include "services/session/UserAccessData.h"
#include "services/session/UserData.h"
#include "shell/popups/OverlayManager.h"
#include "tests/journeys/support/DemoLogin.h"
#include "tests/journeys/support/PaymentJourneys.h"
#include "tests/support/AppDriver.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>

namespace varnholm {
namespace {

using namespace std::chrono_literals;
using testing::AppDriver;
using testing::RequestsStartingWith;
using testing::RunUntil;
using testing::WholeApp;

/// The signed-in demo traveller with a lounge visit for two adults and a child in the cart, read
/// from the sandbox's own catalogue.
class CheckoutJourney : public ::testing::Test {
protected:
    // Both reads need the token, so the log-in comes first. If the products do not arrive, SetUp
    // returns with the cart still null, and the tests stop at their own check of it.
    void SetUp() override {
        // These screens are built from the control kit's parts; without them there is nothing to drive.
        if (!testing::KitDrawsPaymentScreens(app)) {
            GTEST_SKIP() << "the control kit does not draw the payment screens' parts yet";
        }
        EXPECT_TRUE(testing::LogInDemoTraveller(app));
        const QString token = app.Services().User()->UserAccessData().Value()->accessToken;
        // Declared before the subscription, whose callback fills it by reference.
        std::vector<std::shared_ptr<LoungeProduct>> products;
        const rx::Disposable read =
            app.Services()
                .Api()
                ->GetLoungeStoreProducts(QStringLiteral("lounge-varnholm"), token)
                .Subscribe([&products](const std::vector<std::shared_ptr<LoungeProduct>>& list) { products = list; });
        const rx::Disposable cards = app.Services().Api()->GetCardDetails(token).Subscribe(
            [this](const std::vector<std::shared_ptr<PaymentCard>>& list) { storedCards = list; });
        EXPECT_TRUE(RunUntil(app, [&] { return products.size() >= 2 && !storedCards.empty(); }));
        // The failed expectation above does not stop SetUp, and the lines below read products 0
        // and 1.
        if (products.size() < 2) {
            return;
        }
        cart = ShoppingCart::Instance();
        // The cart is a shared instance, so anything an earlier test left in it has to go before
        // the products are added.
        cart->Clear();
        // The visit is tomorrow by the app's clock, not the machine's: with the app on the 10th it
        // runs from 09:00 to 12:00 UTC on the 11th.
        const QDateTime visit = app.Clock().UtcNow().addDays(1);
        cart->StartTime.SetValue(QDateTime(visit.date(), QTime(9, 0), QTimeZone::utc()));
        cart->EndTime.SetValue(QDateTime(visit.date(), QTime(12, 0), QTimeZone::utc()));
        // Three guests on two product lines; the order is later checked for two lines, not three.
        cart->AddProduct(std::shared_ptr<IProductBase>(products[0]), 2);
        cart->AddProduct(std::shared_ptr<IProductBase>(products[1]), 1);
    }

    /// Checkout over home, paying with `card` when one is given, else with the traveller's default.
    void OpenCheckout(std::shared_ptr<PaymentCard> card = nullptr) {
        // Without a card the popup gets null and falls back on the traveller's default.
        auto preselected = card ? std::make_shared<PaymentCardControlVM>(*card, false) : nullptr;
        popup = std::make_shared<ShoppingCartPageVM>(QStringLiteral("ShoppingCart.Title"),
                                                     QStringLiteral("https://www.varnholm.example/terms"), preselected);
        // The overlay's looks pass quickly while the app settles after a tap: they are recorded as they come.
        popup->ProgressOverlayVM->State.Subscribe(overlayWatch, [this](FullScreenProgressState state) {
            if (popup->ProgressOverlayVM->IsVisible.Value()) {
                overlays.push_back(state);
            }
        });
        popup->ProgressOverlayVM->IsVisible.Subscribe(overlayWatch, [this](bool visible) {
            if (visible) {
                overlays.push_back(popup->ProgressOverlayVM->State.Value());
            }
        });
        // The result is kept because its closing is how the tests tell a finished checkout from
        // one that is still open.
        result = app.GetApp().Overlay().Show<PopupResult>(popup);
        ASSERT_TRUE(RunUntil(app, [&] { return app.Shows("Pay now"); }));
    }

    void AcceptTermsAndPay() {
        // The terms come first, as paying is held back until they are accepted.
        ASSERT_TRUE(app.TapText(QStringLiteral("I accept the")));
        ASSERT_TRUE(app.TapText(QStringLiteral("Pay now")));
    }

    // Empty entries are skipped. An unknown name gives null, which OpenCheckout takes as no card
    // chosen.
    std::shared_ptr<PaymentCard> CardNamed(const char* name) const {
        for (const auto& card : storedCards) {
            if (card && card->CardName == QLatin1String(name)) {
                return card;
            }
        }
        return nullptr;
    }

    AppDriver app{WholeApp{}};
    std::shared_ptr<ShoppingCart> cart;
    std::vector<std::shared_ptr<PaymentCard>> storedCards;
    std::shared_ptr<ShoppingCartPageVM> popup;
    std::shared_ptr<AsyncPopupResult<PopupResult>> result;
    std::vector<FullScreenProgressState> overlays;
    // Members are destroyed in reverse order, so this one goes before the recorded states and the
    // popup that its callbacks use.
    rx::CompositeDisposable overlayWatch;

    // Looks through the whole record, so a state counts even when the overlay has already moved on
    // or been hidden.
    bool Showed(FullScreenProgressState state) const {
        return std::find(overlays.begin(), overlays.end(), state) != overlays.end();
    }
};

TEST_F(CheckoutJourney, OneTapPaysTheAmountShownWithTheDefaultCardAndEndsOnHomeWithTheCartEmpty) {
    ASSERT_TRUE(cart);
    // Read before paying, because a successful payment empties the cart.
    const Cents shown = cart->TotalPrice.Value();
    OpenCheckout();
    AcceptTermsAndPay();
    ASSERT_TRUE(RunUntil(app, [&] { return result->IsClosingCompleted(); }));
    // Compares the full sequence, so a failure in between or a repeated state would show up as
    // well.
    EXPECT_EQ(overlays, (std::vector{FullScreenProgressState::Progress, FullScreenProgressState::Success}));

    const auto created = RequestsStartingWith(app, "POST", "order/CreateOrder");
    ASSERT_EQ(created.size(), 1u);
    const auto body = nlohmann::json::parse(created[0].body);
    // The default is a 64-bit zero, so the amount is read at that width, and a missing total gives
    // 0 and fails the comparison.
    EXPECT_EQ(body.value("TotalPrice", 0LL), shown);
    EXPECT_EQ(body.value("PaymentTokenId", 0), CardNamed("Everyday Visa")->TokenId);
    EXPECT_EQ(body["LoungeOrder"]["orderedProducts"].size(), 2u);
    EXPECT_EQ(RequestsStartingWith(app, "POST", "order/CompleteOrder/").size(), 1u);

    EXPECT_TRUE(cart->IsEmpty());
    // The lounge visit's receipt, over home as the new root.
    EXPECT_EQ(app.GetApp().Navigation().PresenterStack().size(), 2u);
    EXPECT_TRUE(app.Shows("Lounge receipt"));
    // Counted again at the end, in case a second order was sent while the receipt was opening.
    EXPECT_EQ(RequestsStartingWith(app, "POST", "order/CreateOrder").size(), 1u);
    EXPECT_TRUE(app.Backend().Faults().empty());
}

TEST_F(CheckoutJourney, ADeclinedCardShowsTheFailureAndKeepsTheCartForAnotherTry) {
    ASSERT_TRUE(cart);
    OpenCheckout(CardNamed("Declined test card"));
    AcceptTermsAndPay();
    ASSERT_TRUE(RunUntil(app, [&] { return Showed(FullScreenProgressState::Failure); }));
    EXPECT_EQ(popup->ProgressOverlayVM->FailureHeaderTextKey.Value(), QStringLiteral("Payment.Fail.Title"));
    // The refused card ends the payment before completion, so no order is completed.
    EXPECT_TRUE(RequestsStartingWith(app, "POST", "order/CompleteOrder/").empty());
    // The overlay hides by itself after the failure; only then can the popup below be checked as
    // ready for another try.
    ASSERT_TRUE(RunUntil(app, [&] { return !popup->ProgressOverlayVM->IsVisible.Value(); }));
    EXPECT_TRUE(app.Shows("Pay now"));
    EXPECT_FALSE(result->IsClosingCompleted());
    EXPECT_FALSE(cart->IsEmpty());
}

TEST_F(CheckoutJourney, AFullLoungeShowsItsOwnTexts) {
    ASSERT_TRUE(cart);
    // The error code in the answer selects the lounge's own title; the declined card above ends on
    // the general payment title instead.
    app.Backend().Inject(
        {.method = "POST",
         .path = "order/CreateOrder",
         .status = 409,
         .body = R"({"Message":"The lounge is full at that time.","ErrorCode":"MaximumOrderLimitReached"})",
         .times = 1});
    OpenCheckout();
    AcceptTermsAndPay();
    ASSERT_TRUE(RunUntil(app, [&] { return Showed(FullScreenProgressState::Failure); }));
    EXPECT_EQ(popup->ProgressOverlayVM->FailureHeaderTextKey.Value(),
              QStringLiteral("LoungeOrder.AvailabilityFail.Title"));
    EXPECT_FALSE(result->IsClosingCompleted());
    EXPECT_FALSE(cart->IsEmpty());
}

TEST_F(CheckoutJourney, AnExpiredSessionIsRenewedOnceAndThePaymentGoesThrough) {
    ASSERT_TRUE(cart);
    // The refusal applies once, so the first order request gets 401 and the repeat after the
    // renewal is answered normally.
    app.Backend().Inject({.method = "POST", .path = "order/CreateOrder", .status = 401, .times = 1});
    OpenCheckout();
    AcceptTermsAndPay();
    ASSERT_TRUE(RunUntil(app, [&] { return result->IsClosingCompleted(); }));
    EXPECT_TRUE(Showed(FullScreenProgressState::Success));
    const auto created = RequestsStartingWith(app, "POST", "order/CreateOrder");
    ASSERT_EQ(created.size(), 2u);
    EXPECT_EQ(created[0].status, 401);
    EXPECT_EQ(created[0].body, created[1].body);  // the same order, asked for again
    // Two create requests but one completion: the repeat replaces the refused order and does not
    // add a payment.
    EXPECT_EQ(RequestsStartingWith(app, "POST", "order/CompleteOrder/").size(), 1u);
}

TEST_F(CheckoutJourney, BackWhilePayingNeitherClosesCheckoutNorPaysTwice) {
    ASSERT_TRUE(cart);
    // Holding the order request keeps the payment under way for as long as the test needs.
    app.Backend().Inject({.method = "POST", .path = "order/CreateOrder", .hold = true, .times = 1});
    OpenCheckout();
    AcceptTermsAndPay();
    // Back has to come while the order is in flight, so the test first waits until the request has
    // reached the backend.
    ASSERT_TRUE(app.Backend().WaitUntilHeld(1));
    app.Back();
    app.Settle();
    EXPECT_FALSE(result->IsClosingCompleted());
    EXPECT_TRUE(app.Shows("Processing your payment…"));
    app.Backend().Release("*");
    ASSERT_TRUE(RunUntil(app, [&] { return result->IsClosingCompleted(); }));
    EXPECT_TRUE(Showed(FullScreenProgressState::Success));
    EXPECT_TRUE(cart->IsEmpty());
    // One order and one completion after the release show that Back neither cancelled the payment
    // nor started another.
    EXPECT_EQ(RequestsStartingWith(app, "POST", "order/CreateOrder").size(), 1u);
    EXPECT_EQ(RequestsStartingWith(app, "POST", "order/CompleteOrder/").size(), 1u);
}

}  // namespace
}  // namespace varnholm
