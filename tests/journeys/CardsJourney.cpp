/*
 * Exercises the saved-cards screen from a fixture that logs in and opens it in its administrating
 * mode: listing, choosing a default, deleting and adding a card. Changes are followed on two
 * sides, by the request sent to the sandbox and by the list shown afterwards. The fixture's own
 * opening already reads the list once, so a test that expects a reload looks for a second read.
 */
#include "account/cards/AddCardPresenter.h"
#include "account/cards/MyCardsPresenterVM.h"
#include "shell/navigation/ViewManager.h"
#include "tests/journeys/support/DemoLogin.h"
#include "tests/journeys/support/PaymentJourneys.h"
#include "tests/support/AppDriver.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace varnholm {
namespace {

using namespace std::chrono_literals;
using testing::AppDriver;
using testing::RequestsStartingWith;
using testing::WholeApp;

/// The signed-in demo traveller on the saved cards, opened as the account menu opens them.
class CardsJourney : public ::testing::Test {
protected:
    // The order counts: the kit is checked before any work, the log-in gives the session that the
    // card list needs, and the wait at the end lets each test start with the cards on screen.
    void SetUp() override {
        // These screens are built from the control kit's parts; without them there is nothing to drive.
        if (!testing::KitDrawsPaymentScreens(app)) {
            // Skipping in SetUp returns from it at once, and GoogleTest then does not run the test
            // body.
            GTEST_SKIP() << "the control kit does not draw the payment screens' parts yet";
        }
        EXPECT_TRUE(testing::LogInDemoTraveller(app));
        app.GetApp().Navigation().AddContentPresenter(
            std::make_shared<MyCardsPresenterVM>(MyCardsPresenterVM::MyCardsMode::AdministrateCards, std::nullopt));
        EXPECT_TRUE(testing::RunUntil(app, [this] { return app.Shows("Everyday Visa"); }));
    }

    // GoogleTest creates a new fixture object for each test, so the app and its list of requests
    // start afresh every time.
    AppDriver app{WholeApp{}};
};

TEST_F(CardsJourney, TheStoredCardsAreListedWithTheirDefault) {
    EXPECT_TRUE(app.Shows("Payment cards"));
    EXPECT_TRUE(app.Shows("Travel card"));
    EXPECT_TRUE(app.Shows("Declined test card"));
    EXPECT_TRUE(app.Shows("***** 4242"));
    EXPECT_TRUE(app.Shows("Default card"));
    EXPECT_TRUE(app.Shows("Edit"));
    EXPECT_EQ(RequestsStartingWith(app, "GET", "payment/GetCardDetails").size(), 1u);
}

TEST_F(CardsJourney, ANewDefaultIsSentAndTheListReadAgain) {
    ASSERT_TRUE(app.TapText("Make this my default card"));
    // The wait ends at the first request; the assertion after it checks that there is just one.
    ASSERT_TRUE(testing::RunUntil(
        app, [this] { return !RequestsStartingWith(app, "POST", "payment/SetDefaultCard").empty(); }));
    const auto sent = RequestsStartingWith(app, "POST", "payment/SetDefaultCard");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(nlohmann::json::parse(sent[0].body).contains("TokenId"));
    app.Advance(5s);
    // Back on the list, read afresh from the backend.
    ASSERT_TRUE(testing::RunUntil(app, [this] {
        // One read comes from SetUp and one from the reload. The text is needed as well, because a
        // request can be on record before its cards are drawn.
        return RequestsStartingWith(app, "GET", "payment/GetCardDetails").size() == 2 && app.Shows("Everyday Visa");
    }));
}

TEST_F(CardsJourney, DeletingAsksFirstAndTheCardIsGoneAfterwards) {
    ASSERT_TRUE(app.TapText("Edit"));
    ASSERT_TRUE(app.TapNamed("DeleteButton"));
    ASSERT_TRUE(testing::RunUntil(app, [this] { return app.Shows("Remove this card from your account?"); }));
    ASSERT_TRUE(app.TapText("No"));
    app.Settle();
    // The slash at the end of the path leaves room for what follows it, since requests are matched
    // by how they start.
    EXPECT_TRUE(RequestsStartingWith(app, "DELETE", "payment/DeleteCard/").empty());

    // No second tap on Edit is needed: answering No leaves the list in its editing state.
    ASSERT_TRUE(app.TapNamed("DeleteButton"));
    ASSERT_TRUE(testing::RunUntil(app, [this] { return app.Shows("Remove this card from your account?"); }));
    ASSERT_TRUE(app.TapText("Yes"));
    ASSERT_TRUE(
        testing::RunUntil(app, [this] { return !RequestsStartingWith(app, "DELETE", "payment/DeleteCard/").empty(); }));
    EXPECT_EQ(RequestsStartingWith(app, "DELETE", "payment/DeleteCard/").size(), 1u);
    app.Advance(5s);
    // Of the three cards, the one deleted is gone from the list read afresh.
    ASSERT_TRUE(testing::RunUntil(app, [this] {
        // Which card the first delete button belongs to is left open, so the names still shown are
        // counted: with the first gone that is 0 + 1 + 1 = 2.
        const int shown =
            int(app.Shows("Everyday Visa")) + int(app.Shows("Travel card")) + int(app.Shows("Declined test card"));
        return shown == 2;
    }));
}

TEST_F(CardsJourney, ACardAddedThroughTheFormComesBackToTheListAndIsListed) {
    ASSERT_TRUE(app.TapText("Add a new card"));
    // The tap created the screen, so the test fetches its presenter from navigation to reach the
    // hosted form.
    auto* form = app.GetApp().Navigation().GetPresenter<AddCardPresenter>();
    ASSERT_TRUE(form);
    ASSERT_TRUE(testing::RunUntil(app, [form] { return form->WebViewLoaded(); }));
    testing::FillCardForm(*form, "5555 5555 5555 4444", "11/31", "Holiday card", "add");
    ASSERT_TRUE(
        testing::RunUntil(app, [this] { return !RequestsStartingWith(app, "POST", "gateway/card-form/").empty(); }));
    // The clock may move only once the form has ended; advanced sooner, the five seconds would not
    // count towards the result screen.
    ASSERT_TRUE(testing::RunUntil(app, [form] { return !form->CurrentFormUrl(); }));
    app.Advance(5s);
    ASSERT_TRUE(testing::RunUntil(app, [this] { return app.Shows("Holiday card"); }));
    EXPECT_TRUE(app.Shows("Payment cards"));
    // The list was read afresh after the form, not taken from the cache.
    EXPECT_EQ(RequestsStartingWith(app, "GET", "payment/GetCardDetails").size(), 2u);
}

}  // namespace
}  // namespace varnholm
