/*
 * Drives the whole app to the saved payment cards and checks when edit mode ends against the
 * requests the backend logged. Both tests begin with OpenSavedCards, which logs in and waits for
 * the list. The second also has the backend refuse a change and returns to the cards through
 * LeaveResultScreen.
 */
#include "tests/journeys/support/AccountSteps.h"

#include <gtest/gtest.h>

namespace varnholm {
namespace {

using namespace std::chrono_literals;
using namespace testing;

std::string Seen(const AppDriver& app) {
    return app.VisibleTexts().join(" | ").toStdString();
}

/// The signed-in demo traveller's saved cards, opened from the account menu.
void OpenSavedCards(AppDriver& app) {
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    LogInAsDemo(app);
    OpenAccount(app);
    ASSERT_TRUE(app.TapText("Payment cards"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Edit"); }));
    app.Settle();
}

/// Leaves the shared result screen, which may wait for its close button.
void LeaveResultScreen(AppDriver& app) {
    ASSERT_TRUE(Answered(app));
    if (app.Shows("Close")) {
        ASSERT_TRUE(app.TapText("Close"));
    }
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    app.Settle();
}

TEST(SavedCardsAcceptanceJourney, DoneWithoutChangesSendsNothingAndLeavesEditMode) {
    AppDriver app(WholeApp{});
    OpenSavedCards(app);
    ASSERT_TRUE(app.TapText("Edit"));
    ASSERT_TRUE(app.Shows("Done")) << Seen(app);
    ASSERT_TRUE(app.TapText("Done"));
    // Gives a save that was wrongly sent time to reach the log before its absence is checked.
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    app.Settle();
    EXPECT_TRUE(RequestsTo(app, "POST", "payment/SetCardNames").empty());
    EXPECT_TRUE(app.Shows("Edit")) << Seen(app);
    EXPECT_FALSE(app.Shows("Saving your changes…"));
}

TEST(SavedCardsAcceptanceJourney, ANewDefaultCardEndsEditModeOnlyWhenTheBackendTookIt) {
    AppDriver app(WholeApp{});
    OpenSavedCards(app);
    struct Case {
        int status;
        QString footer;  // the footer's word once back on the cards
    };
    // The order matters: the refused change comes first and leaves edit mode on, so the second
    // round finds "Done" and skips the tap on "Edit". Status 0 injects nothing and lets the
    // backend answer by itself.
    for (const Case& c : {Case{500, QStringLiteral("Done")}, Case{0, QStringLiteral("Edit")}}) {
        SCOPED_TRACE(c.status);
        if (c.status) {
            app.Backend().Inject({.method = "POST", .path = "payment/SetDefaultCard", .status = c.status, .times = 1});
        }
        // Counted anew in each round, so that the reads from opening the list are not taken for
        // the one after the change.
        const int reads = int(RequestsTo(app, "GET", "payment/GetCardDetails").size());
        if (app.Shows("Edit")) {
            ASSERT_TRUE(app.TapText("Edit"));
        }
        app.Settle();
        ASSERT_TRUE(app.TapText("Make this my default card")) << Seen(app);
        LeaveResultScreen(app);
        EXPECT_TRUE(app.Shows(c.footer)) << Seen(app);
        // After a success the list is read again from the backend.
        if (!c.status) {
            EXPECT_GT(int(RequestsTo(app, "GET", "payment/GetCardDetails").size()), reads);
        }
    }
    // One request for each round, so the refused change was not sent again by itself.
    EXPECT_EQ(RequestsTo(app, "POST", "payment/SetDefaultCard").size(), 2u);
}

}  // namespace
}  // namespace varnholm
