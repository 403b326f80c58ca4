// The receipts list and the store receipt with its to-go redemption, timed as the traveller sees
// the countdowns, with the requests the backend sees.
#include "app/BackendServices.h"
#include "services/time/TimeManager.h"
#include "shopping/receipts/MyReceiptsPresenter.h"
#include "tests/journeys/support/AccountSteps.h"
#include "tests/journeys/support/DemoLogin.h"
#include "tests/support/AppDriver.h"
#include "tests/support/ReplyDamage.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <optional>

namespace varnholm {
namespace {

using namespace std::chrono_literals;
using testing::AppDriver;
using testing::WholeApp;

// Serves as the message of failed expectations, so that a missing text is reported together with
// what stood on the screen instead.
std::string Shown(const AppDriver& app) {
    return app.VisibleTexts().join(QStringLiteral(" | ")).toStdString();
}

// The part must lie within one visible text; a phrase spread over two texts is not found. The
// comparison is case-sensitive. It suits texts whose remainder varies, such as the order number
// after "#".
bool ShowsPart(const AppDriver& app, const QString& part) {
    const QStringList shown = app.VisibleTexts();
    return std::any_of(shown.begin(), shown.end(), [&part](const QString& text) { return text.contains(part); });
}

/// The first countdown shown, "HH:mm:ss", in seconds; none when no countdown shows.
std::optional<int> ShownCountdown(const AppDriver& app) {
    // Anchored at both ends, so that only a text that is a countdown and nothing else matches;
    // digits inside a sentence, a price or a date are passed over.
    static const QRegularExpression pattern(QStringLiteral("^(\\d\\d):(\\d\\d):(\\d\\d)$"));
    for (const QString& text : app.VisibleTexts()) {
        const auto match = pattern.match(text);
        if (match.hasMatch()) {
            // "00:02:59" gives 0 * 3600 + 2 * 60 + 59 = 179.
            return match.captured(1).toInt() * 3600 + match.captured(2).toInt() * 60 + match.captured(3).toInt();
        }
    }
    // An empty result keeps "no countdown on the screen" apart from a countdown that stands at
    // 00:00:00, which gives 0.
    return std::nullopt;
}

// Ends once the list has been asked for, without waiting for its orders. A failed ASSERT_TRUE
// leaves only this helper, and the calling test runs on to its own checks.
void OpenReceipts(AppDriver& app) {
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    ASSERT_TRUE(testing::LogInDemoTraveller(app));
    app.Settle();
    shopping::OpenReceiptsList();
}

// The awaited text picks the state the test needs: a heading for a loaded list, the error sentence
// for a refused one. An injection for order/GetOrders must therefore be in place before this call.
void OpenReceiptsShowing(AppDriver& app, const QString& text) {
    OpenReceipts(app);
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows(text); })) << Shown(app);
}

/// The to-go voucher that can still be redeemed, opened from the list.
void OpenValidToGoReceipt(AppDriver& app) {
    // "Current" shows that the orders have arrived; swiping before that would move a list that has
    // no rows yet.
    OpenReceiptsShowing(app, QStringLiteral("Current"));
    app.Swipe("ReceiptsViewport", QPointF(0, 420));
    app.Settle();
    // The row is found by its "Valid for" label and not by the shop's name, because the label goes
    // with a voucher that is still redeemable; after a redemption the list no longer shows it.
    ASSERT_TRUE(app.TapText("Valid for"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Redeem at the counter"); })) << Shown(app);
}

TEST(ReceiptAcceptanceJourney, EachRowShowsTheLinesOfItsKind) {
    AppDriver app(WholeApp{});
    OpenReceiptsShowing(app, QStringLiteral("Current"));
    // The lounge visit tomorrow, today's pickup and the parking stays ahead.
    for (const char* text : {"Varnholm Lounge", "Location", "Varnholm Lounge, Terminal 1, floor 3", "Visit time",
                             "78.00 €", "Nordic Deli", "Pick up at", "Nordic Deli, Terminal 1, floor 2",
                             "Pick-up time", "19.70 €", "Parking reservation", "Parking hall", "P3", "Arrival",
                             "Departure", "55.00 €", "Parking and extras", "P1"}) {
        EXPECT_TRUE(app.Shows(text)) << text << ": " << Shown(app);
    }
    // The rows checked so far fill the first screenful, and the voucher's row comes into view only
    // after this swipe.
    app.Swipe("ReceiptsViewport", QPointF(0, 420));
    app.Settle();
    // The to-go voucher names only its shop.
    for (const char* text : {"Voucher", "Kahvila Kuura", "Valid for", "14.90 €"}) {
        EXPECT_TRUE(app.Shows(text)) << text << ": " << Shown(app);
    }
    // The comma and blank are what follows a shop's name in a location line, as in "Nordic Deli,
    // Terminal 1, floor 2". The bare name on the row therefore passes, and a location would fail.
    EXPECT_FALSE(ShowsPart(app, "Kahvila Kuura, ")) << "no location on a to-go row";
    // GoogleTest evaluates the streamed message only when the expectation fails, so front() is not
    // called on an empty list.
    EXPECT_TRUE(app.Backend().Faults().empty()) << app.Backend().Faults().front().reason;
}

TEST(ReceiptAcceptanceJourney, WithoutOrdersBothGroupsSayTheyAreEmptyWithoutAnError) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    // A successful reply with an empty array, as opposed to a failed one: the list has to tell "no
    // orders" from "orders not loaded". It is injected before the list opens, so that the first
    // read already gets it.
    app.Backend().Inject({.method = "GET", .path = "order/GetOrders", .status = 200, .body = "[]"});
    OpenReceiptsShowing(app, QStringLiteral("You have no current receipts."));
    EXPECT_TRUE(app.Shows("You have no past receipts yet.")) << Shown(app);
    // Matching only the first sentence of the error is enough to catch the longer text that the
    // 503 test waits for.
    EXPECT_FALSE(ShowsPart(app, "We couldn't load your receipts."));
}

TEST(ReceiptAcceptanceJourney, OrdersThatCannotBeReadShowTheErrorAndTryAgainReadsThemAfresh) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    // No number of times is given, so the refusal stands until the test clears it, however often
    // the list asks.
    app.Backend().Inject({.method = "GET", .path = "order/GetOrders", .status = 503});
    OpenReceiptsShowing(app, QStringLiteral("We couldn't load your receipts. Check your connection and try again."));
    EXPECT_FALSE(app.Shows("Varnholm Lounge"));
    // The refusal has to be lifted before the tap, or the retry would meet the same 503.
    app.Backend().ClearInjections();
    // Taken after the failed load, so that the difference at the end counts the retry alone.
    const int before = app.Backend().Count("GET", "order/GetOrders");
    ASSERT_TRUE(app.TapText("Try again"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Varnholm Lounge"); })) << Shown(app);
    // Exactly one more read: none would mean that an old result was shown, two that the retry
    // asked twice.
    EXPECT_EQ(app.Backend().Count("GET", "order/GetOrders"), before + 1);
}

TEST(ReceiptAcceptanceJourney, ALoungeReceiptShowsTheVisitItsGuestsAndTheShopBlock) {
    AppDriver app(WholeApp{});
    OpenReceiptsShowing(app, QStringLiteral("Varnholm Lounge"));
    ASSERT_TRUE(app.TapText("Varnholm Lounge"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Lounge receipt"); })) << Shown(app);
    app.Settle();
    for (const char* text : {"Visit time", "Location", "Varnholm Lounge, Terminal 1, floor 3", "2x",
                             "Lounge visit, adult", "Aino Virtanen", "78.00 €"}) {
        EXPECT_TRUE(app.Shows(text)) << text << ": " << Shown(app);
    }
    EXPECT_TRUE(app.Shows(
        "Show this receipt at the lounge's reception. Your visit starts at the time you booked and lasts 3 hours."))
        << Shown(app);
    // Redeeming belongs to the to-go voucher; a lounge receipt is only shown at the reception.
    EXPECT_FALSE(app.Shows("Redeem at the counter"));
    EXPECT_TRUE(ShowsPart(app, "#")) << "the order number: " << Shown(app);
    // Further down, the shop block: its labels, a colon and a blank before each value.
    app.Scroll(QPointF(187, 560), QPointF(0, -420));
    app.Settle();
    // The colon and blank tell the shop block's line from the plain "Location" label checked
    // above, which would otherwise satisfy this check as well.
    EXPECT_TRUE(ShowsPart(app, "Location: ")) << Shown(app);
    EXPECT_TRUE(ShowsPart(app, "Open: 5:00")) << Shown(app);
    EXPECT_TRUE(app.Shows("Phone: +358 20 555 0204")) << Shown(app);
}

TEST(ReceiptAcceptanceJourney, AToGoVoucherCountsItsValidityDownASecondAtATime) {
    AppDriver app(WholeApp{});
    OpenValidToGoReceipt(app);
    EXPECT_TRUE(app.Shows("To go receipt"));
    EXPECT_TRUE(app.Shows("Ready to redeem")) << Shown(app);
    EXPECT_TRUE(app.Shows("Redeem the voucher only at the counter, in front of the staff: it stays open for 3 minutes."))
        << Shown(app);
    // Every later value is measured against this first reading, so the test does not depend on how
    // long the login and the way to the voucher took.
    const auto first = ShownCountdown(app);
    ASSERT_TRUE(first) << Shown(app);
    // The sandbox's demo voucher was bought to expire 20 hours after the journey began.
    EXPECT_LT(*first, 20 * 3600);
    // Together the two bounds accept 71401 to 71999 seconds, just under 20 hours. The ten minutes
    // of room are for the clock time that passes between the start of the journey and the opened
    // receipt.
    EXPECT_GT(*first, 20 * 3600 - 600);
    for (int tick = 1; tick <= 3; ++tick) {
        app.Advance(1s);
        // An optional without a value equals no number, so a countdown that vanishes fails here
        // without being dereferenced.
        EXPECT_EQ(ShownCountdown(app), *first - tick) << tick;
    }
}

// First leaves the question popup in both possible ways, then redeems once and follows the
// countdown to its end. The expected values come from the logged completion request and the server
// clock, not from the screen, so a countdown that starts late or drifts is noticed.
TEST(ReceiptAcceptanceJourney, RedeemingAsksFirstThenCompletesTheOrderAndCountsThreeMinutesToUsed) {
    AppDriver app(WholeApp{});
    OpenValidToGoReceipt(app);

    // "Not yet", and Back, change nothing and ask nothing of the backend.
    for (const bool back : {false, true}) {
        // The second round taps the same button again, which also shows that leaving by "Not yet"
        // keeps the voucher redeemable.
        ASSERT_TRUE(app.TapText("Redeem at the counter"));
        app.Settle();
        ASSERT_TRUE(app.Shows("Redeem the voucher?")) << Shown(app);
        EXPECT_TRUE(app.Shows("Are you at the counter? Once redeemed, the voucher is open for 3 minutes only."));
        if (back) {
            app.Back();
        } else {
            ASSERT_TRUE(app.TapText("Not yet"));
        }
        app.Settle();
        EXPECT_FALSE(app.Shows("Redeem the voucher?"));
        EXPECT_TRUE(app.Shows("Ready to redeem"));
    }
    // Collects the logged completions anew at each call. rfind with position 0 can match only at
    // the start of the path, which makes it a prefix test; the order's id follows the prefix.
    const auto completions = [&app] {
        std::vector<sandbox::LoggedRequest> found;
        for (const auto& request : app.Requests()) {
            if (request.method == "POST" && request.path.rfind("order/CompleteOrder/", 0) == 0) {
                found.push_back(request);
            }
        }
        return found;
    };
    // Checked after both rounds, so one look covers "Not yet" and Back alike.
    EXPECT_TRUE(completions().empty());

    ASSERT_TRUE(app.TapText("Redeem at the counter"));
    app.Settle();
    // Tapped without settling: settling would let the clock run on and the first seconds of the
    // countdown would go unseen.
    ASSERT_TRUE(app.TapTextNow("Redeem"));
    // The popup closes, the backend completes the order and the order is read again; the clock
    // moves in small steps, so that the countdown is seen from its first value.
    for (int step = 0; step < 200 && !app.Shows("Show this screen to the staff"); ++step) {
        // Replies are taken in before the clock moves, so the screen can react to them in the same
        // round. At most 200 rounds of 20 ms, 4 seconds of clock time, pass before the assertion
        // below reports a screen that never came.
        app.WaitForRepliesNow();
        app.Advance(20ms);
    }
    ASSERT_TRUE(app.Shows("Show this screen to the staff")) << Shown(app);
    // Has to be an ASSERT, since the next line takes the first element; it also rules out a tap
    // that sends the order twice.
    ASSERT_EQ(completions().size(), 1u);
    const auto completion = completions().front();
    // The order is named by the path alone; the request carries no content.
    EXPECT_TRUE(completion.body.empty());
    const auto bearer = completion.headers.find("authorization");
    // Guards the dereference of the iterator below. The log is searched with the header's name in
    // lower case.
    ASSERT_NE(bearer, completion.headers.end());
    EXPECT_TRUE(QString::fromStdString(bearer->second).startsWith(QStringLiteral("bearer "), Qt::CaseInsensitive));
    // What follows the prefix is the order's id: "order/CompleteOrder/42" would give "42".
    const std::string orderId = completion.path.substr(std::string("order/CompleteOrder/").size());
    EXPECT_GE(app.Backend().Count("GET", "order/GetOrder/" + orderId), 1) << "the order is read again";
    EXPECT_TRUE(app.Shows("Redeemed now")) << Shown(app);

    // Three minutes from the redemption by the server clock, to the nearest second, written once
    // a second; the screen's last write lies at most the last step behind.
    // The backend writes the activation time in whole seconds.
    QDateTime activated = completion.at.toUTC();
    // Drops the milliseconds, so 10:15:30.750 becomes 10:15:30.000. With them kept, the expected
    // time left would come out up to a second too long.
    activated.setTime(QTime(activated.time().hour(), activated.time().minute(), activated.time().second()));
    // The whole seconds left as they stood the given time ago. At 12.52 s after the activation,
    // left(0ms) rounds 167.48 to 167, while left(40ms) looks at 12.48 s and rounds 167.52 to 168.
    // The clamp keeps the result within 0 and 180.
    const auto left = [&app, activated](std::chrono::milliseconds ago) {
        const double seconds = activated.msecsTo(app.Services().Time()->ServerUTCTime()) / 1000.0 -
                               std::chrono::duration<double>(ago).count();
        return std::clamp(static_cast<int>(std::nearbyint(180.0 - seconds)), 0, 180);
    };
    // Accepts the value of this moment or that of 40 ms ago, since the screen may not yet have
    // written the newest second. The two differ only around a change of second; otherwise just one
    // value passes.
    const auto expectShown = [&](const char* when) {
        const auto shown = ShownCountdown(app);
        ASSERT_TRUE(shown) << when << ": " << Shown(app);
        EXPECT_TRUE(*shown == left(0ms) || *shown == left(40ms))
            << when << ": shows " << *shown << ", " << left(0ms) << " left";
    };
    expectShown("at once");
    bool used = false;
    // The server clock decides when the voucher should be used, and the screen is compared with
    // it. The limit of 240 leaves a minute beyond the three, so that the loop ends even if the
    // clock does not get there.
    for (int second = 1; second <= 240 && !used; ++second) {
        app.Advance(1s);
        // While even the slightly older value is above zero, the staff screen must still be
        // counting. Through rounding, zero is reached about half a second before the full 180 s.
        if (left(40ms) > 0) {
            expectShown("counting");
            ASSERT_TRUE(app.Shows("Show this screen to the staff")) << second;
        } else if (left(0ms) <= 0) {
            used = true;
        }
    }
    ASSERT_TRUE(used);
    EXPECT_TRUE(app.Shows("Used")) << Shown(app);
    EXPECT_FALSE(app.Shows("Show this screen to the staff"));
    EXPECT_FALSE(app.Shows("Redeem at the counter"));
    EXPECT_TRUE(app.Shows("Redeemed")) << "the activation time line: " << Shown(app);
    // Running out is a matter of the clock alone: it sends no second completion.
    EXPECT_EQ(completions().size(), 1u);
    EXPECT_TRUE(app.Backend().Faults().empty()) << app.Backend().Faults().front().reason;
}

// A failed redemption must leave the voucher as it was, and the retry must go by the order's
// present state and not by the copy on the screen.
TEST(ReceiptAcceptanceJourney, AFailedRedemptionShowsTheRedeemErrorAndTryAgainRedeemsTheFreshOrder) {
    for (const int status : {500}) {
        SCOPED_TRACE(status);
        AppDriver app(WholeApp{});
        OpenValidToGoReceipt(app);
        // Only the first completion is refused; the one sent by "Try again" gets the backend's own
        // answer.
        app.Backend().Inject({.method = "POST", .path = "order/CompleteOrder/*", .status = status, .times = 1});
        ASSERT_TRUE(app.TapText("Redeem at the counter"));
        app.Settle();
        ASSERT_TRUE(app.TapText("Redeem"));
        ASSERT_TRUE(app.WaitUntilNetworkQuiet(
            [&] { return app.Shows("We couldn't redeem your voucher. Try again at the counter."); }))
            << Shown(app);
        EXPECT_FALSE(app.Shows("Redeemed now"));
        EXPECT_TRUE(app.Shows("Ready to redeem")) << "the screen keeps the order as it was";

        // Try again reads the order afresh and, still redeemable, redeems it.
        const int reads = [&app] {
            int count = 0;
            for (const auto& request : app.Requests()) {
                count += request.method == "GET" && request.path.rfind("order/GetOrder/", 0) == 0;
            }
            return count;
        }();
        ASSERT_TRUE(app.TapText("Try again"));
        ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Redeemed now"); })) << Shown(app);
        int readsAfter = 0;
        int completions = 0;
        for (const auto& request : app.Requests()) {
            readsAfter += request.method == "GET" && request.path.rfind("order/GetOrder/", 0) == 0;
            completions += request.method == "POST" && request.path.rfind("order/CompleteOrder/", 0) == 0;
        }
        // Asks for more reads, not for an exact number, because a successful redemption reads the
        // order again as well.
        EXPECT_GT(readsAfter, reads);
        // The refused attempt is logged too: one failed and one successful completion make two.
        EXPECT_EQ(completions, 2);
    }
}

TEST(ReceiptAcceptanceJourney, DISABLED_AParkingReceiptWithItsCodeAsksNothingMoreAndHasNoDurationNoteWithoutAnActualEnd) {
    AppDriver app(WholeApp{});
    OpenReceiptsShowing(app, QStringLiteral("Parking reservation"));
    const auto orderReads = [&app] {
        int count = 0;
        for (const auto& request : app.Requests()) {
            count += request.method == "GET" && request.path.rfind("order/GetOrder/", 0) == 0;
        }
        return count;
    };
    // Taken with the list already loaded, so that only reads caused by opening the receipt would
    // change the count.
    const int before = orderReads();
    ASSERT_TRUE(app.TapText("Parking reservation"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Show parking map"); })) << Shown(app);
    app.Settle();
    EXPECT_TRUE(app.Shows("P3")) << Shown(app);
    EXPECT_FALSE(app.Shows("Loading your entry code…"));
    EXPECT_FALSE(app.Shows("We couldn't load your entry code."));
    EXPECT_EQ(orderReads(), before) << "the order came with its entry code";
    // The stay runs from 06:30 to 21:00 UTC, not whole days, but has no actual end time.
    EXPECT_FALSE(ShowsPart(app, "Parking is paid in whole days")) << Shown(app);
    // Neither extra: no car-wash or premium-lane block.
    EXPECT_FALSE(app.Shows("Wash type"));
    EXPECT_FALSE(app.Shows("Other passengers"));
}

TEST(ReceiptAcceptanceJourney, AFreePremiumLaneVoucherShowsItsHolderValidityAndStatusOnTheRowAndItsScreen) {
    AppDriver app(WholeApp{});
    OpenReceiptsShowing(app, QStringLiteral("Current"));
    app.Swipe("ReceiptsViewport", QPointF(0, 420));
    app.Settle();
    for (const char* text : {"Premium lane", "Valid until", "Status", "Not activated", "Free"}) {
        EXPECT_TRUE(app.Shows(text)) << text << ": " << Shown(app);
    }
    ASSERT_TRUE(app.TapText("Premium lane"));
    // The screen's title contains the row's text "Premium lane", so the longer text is awaited to
    // be sure that the voucher itself is open.
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Premium lane voucher"); })) << Shown(app);
    app.Settle();
    for (const char* text : {"AINO VIRTANEN", "Not activated", "Free"}) {
        EXPECT_TRUE(app.Shows(text)) << text << ": " << Shown(app);
    }
    // Either spelling will do, and the date may stand in the same text. Both have to be tried
    // because the comparison respects case.
    EXPECT_TRUE(ShowsPart(app, "Valid until") || ShowsPart(app, "VALID UNTIL")) << Shown(app);
    EXPECT_FALSE(app.Shows("Expired"));
    EXPECT_TRUE(app.Shows("ACTIVATE") || app.Shows("Activate")) << "a voucher not activated can be activated";
}

TEST(ReceiptAcceptanceJourney, ARedemptionAnsweredOutsideTheSuccessRangeIsNoRedemption) {
    // Success is 200 to 299, or 304; anything else leaves the voucher unredeemed and says so.
    for (const int status : {404, 409}) {
        SCOPED_TRACE(status);
        // A new app for each status, so that the login, the voucher and the request log start
        // afresh.
        AppDriver app(WholeApp{});
        OpenValidToGoReceipt(app);
        app.Backend().Inject({.method = "POST", .path = "order/CompleteOrder/*", .status = status, .times = 1});
        ASSERT_TRUE(app.TapText("Redeem at the counter"));
        app.Settle();
        ASSERT_TRUE(app.TapText("Redeem"));
        // EXPECT and not ASSERT, so that a failure for 404 does not keep 409 from being tried.
        EXPECT_TRUE(app.WaitUntilNetworkQuiet(
            [&] { return app.Shows("We couldn't redeem your voucher. Try again at the counter."); }))
            << Shown(app);
    }
}

TEST(ReceiptAcceptanceJourney, DISABLED_ARedemptionAnsweredWithARedirectStatusIsNoRedemption) {
    AppDriver app(WholeApp{});
    OpenValidToGoReceipt(app);
    app.Backend().Inject({.method = "POST", .path = "order/CompleteOrder/*", .status = 300, .times = 1});
    ASSERT_TRUE(app.TapText("Redeem at the counter"));
    app.Settle();
    ASSERT_TRUE(app.TapText("Redeem"));
    EXPECT_TRUE(app.WaitUntilNetworkQuiet(
        [&] { return app.Shows("We couldn't redeem your voucher. Try again at the counter."); }))
        << Shown(app);
}

TEST(ReceiptAcceptanceJourney, EachReceiptOpensOnItsOwnScreenFromItsRow) {
    // One receipt to open: the text to tap in the list, the text that tells that its screen is
    // open, and the texts that must and must not show there. For parking the second is "Show
    // parking map", not a heading.
    struct Case {
        const char* row;
        const char* title;
        std::vector<const char*> shown;
        std::vector<const char*> hidden;
    };
    const std::vector<Case> cases = {
        {"Nordic Deli",
         "Click & collect receipt",
         {"Pick-up time", "Pick up at", "Nordic Deli, Terminal 1, floor 2", "1x", "Smoked salmon on rye", "2x",
          "Blueberry pie", "19.70 €"},
         {"Redeem at the counter", "Visit time"}},
        {"Parking and extras", "Show parking map", {"P1", "Wash type", "Exterior and interior"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        AppDriver app(WholeApp{});
        OpenReceiptsShowing(app, QString::fromUtf8(c.row));
        ASSERT_TRUE(app.TapText(c.row));
        ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows(c.title); })) << Shown(app);
        app.Settle();
        for (const char* text : c.shown) {
            // The car wash's block lies below the entry code.
            for (int scroll = 0; scroll < 4 && !app.Shows(text); ++scroll) {
                // Moves down only, and only while the text is missing, by at most four times 300.
                // The position carries over to the next text, so the texts of a case must be
                // listed from top to bottom.
                app.Scroll(QPointF(187, 560), QPointF(0, -300));
                app.Settle();
            }
            EXPECT_TRUE(app.Shows(text)) << text << ": " << Shown(app);
        }
        // Checked wherever the scrolling stopped, not from the top of the screen.
        for (const char* text : c.hidden) {
            EXPECT_FALSE(app.Shows(text)) << text;
        }
    }
}

TEST(ReceiptAcceptanceJourney, DamagedOrdersAreShownOrRefusedAndTryAgainRecovers) {
    using testing::Damage;
    for (const Damage damage : {Damage::Null, Damage::WrongType, Damage::MissingMember, Damage::EmptyArrays,
                                Damage::CutOff, Damage::HugeNumbers, Damage::Markup, Damage::LongTexts}) {
        SCOPED_TRACE(static_cast<int>(damage));
        AppDriver app(WholeApp{});
        ASSERT_TRUE(app.WaitUntilNetworkQuiet());
        // The function receives the backend's real body and returns the damaged one. Being limited
        // to one reply, it leaves the retry an intact list.
        app.Backend().Inject({.method = "GET",
                              .path = "order/GetOrders",
                              .times = 1,
                              .damage = [damage](const std::string& body) {
                                  return testing::DamageBody(body, damage, 11);
                              }});
        OpenReceipts(app);
        // Waits for no particular text, because some kinds of damage may still give a list while
        // others lead to the error.
        ASSERT_TRUE(app.WaitUntilNetworkQuiet());
        app.Settle();
        // Both outcomes are accepted. If the list shows, getting this far is the whole check; if
        // the error shows, the retry has to bring the real orders.
        if (app.Shows("Try again")) {
            ASSERT_TRUE(app.TapText("Try again"));
            EXPECT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Varnholm Lounge"); })) << Shown(app);
        }
    }
}

}  // namespace
}  // namespace varnholm
