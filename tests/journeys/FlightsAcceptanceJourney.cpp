/*
 * Checks the flights screen against a simulated backend and a clock that the tests move
 * themselves: when it polls, which flights it lists, and how it words remarks, dates and baggage.
 * A test puts a board on the backend, opens the screen through the side menu and then reads the
 * visible texts or the backend's request log. Tests that count polls use OpenFlightsNow, which
 * stops soon after the first fetch; OpenFlights also settles the screen, which moves time on by an
 * amount the tests do not rely on.
 */
#include "tests/journeys/support/AccountSteps.h"
#include "tests/journeys/support/BoardSteps.h"

#include <gtest/gtest.h>

namespace varnholm {
namespace {

using namespace std::chrono_literals;
using namespace testing;

const std::string kDepartures = "airports/qev/departures/utc";
const std::string kArrivals = "airports/qev/arrivals/utc";

// Added to failure messages, so that a failed check tells what was on screen instead.
std::string Seen(const AppDriver& app) {
    return app.VisibleTexts().join(" | ").toStdString();
}

/// Opens the flights screen from the side menu without settling, and steps the clock only until the
/// screen's first fetch has gone out: the polls' timing counts from that moment.
void OpenFlightsNow(AppDriver& app, const std::function<void()>& beforeOpening = {}) {
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    ASSERT_TRUE(app.TapNamed("MenuButton"));
    if (beforeOpening) {
        // Runs after the home screen has gone quiet and just before the tap, so a board built here
        // around "now" is as fresh as possible when it is fetched.
        beforeOpening();
    }
    // Clearing the log here lets the tests expect absolute counts: 1 for the opening fetch, 2
    // after the first poll, and so on.
    app.Backend().ClearLog();
    ASSERT_TRUE(app.TapTextNow("Flights"));
    // The side menu slides away before the screen opens.
    for (int step = 0; step < 40 && app.Backend().Count("GET", kDepartures) == 0; ++step) {
        // Small steps pin down the moment of the fetch to within 50 ms. Forty of them allow 2 s
        // for the menu to slide away.
        app.Advance(50ms);
        ASSERT_TRUE(app.WaitForRepliesNow());
    }
    // Fails both when the loop ran out without a fetch and when more than one went out.
    ASSERT_EQ(app.Backend().Count("GET", kDepartures), 1);
    // From here the first fetch lies between 100 and 150 ms back, which the poll tests below count
    // on.
    app.Advance(100ms);
}

void OpenFlights(AppDriver& app, const std::function<void()>& beforeOpening = {}) {
    OpenFlightsNow(app, beforeOpening);
    app.Settle();
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    app.Settle();
}

/// Moves the clock on by `time` in 100 ms steps, letting every request that a timer sent be answered.
void Step(AppDriver& app, std::chrono::milliseconds time) {
    for (auto done = 0ms; done < time; done += 100ms) {
        // The last step is cut to what is left, so the total is exact: 250 ms becomes 100, 100 and
        // 50. One big jump would not let replies arrive between timers.
        app.Advance(std::min(100ms, time - done));
        ASSERT_TRUE(app.WaitForRepliesNow());
    }
}

TEST(FlightsAcceptanceJourney, BothListsAreFetchedAtOnceAndThenEveryThirtySeconds) {
    AppDriver app(WholeApp{});
    OpenFlightsNow(app);
    EXPECT_EQ(app.Backend().Count("GET", kDepartures), 1);
    EXPECT_EQ(app.Backend().Count("GET", kArrivals), 1);
    // With the 100 to 150 ms already passed, this ends at about 29.7 s, just short of the first
    // poll.
    Step(app, 29600ms);
    EXPECT_EQ(app.Backend().Count("GET", kDepartures), 1);
    EXPECT_EQ(app.Backend().Count("GET", kArrivals), 1);
    // Now about 30.1 s after the first fetch, so exactly one poll has been sent for each list.
    Step(app, 400ms);
    EXPECT_EQ(app.Backend().Count("GET", kDepartures), 2);
    EXPECT_EQ(app.Backend().Count("GET", kArrivals), 2);
    Step(app, 30000ms);
    EXPECT_EQ(app.Backend().Count("GET", kDepartures), 3);
    EXPECT_TRUE(app.Backend().Faults().empty());
}

TEST(FlightsAcceptanceJourney, AFailedListStopsPollingUntilItsRetryWhileTheOtherListGoesOn) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    // Injected before the screen opens, and for one request only, so the opening fetch fails and
    // the retry gets a normal answer.
    app.Backend().Inject({.path = kDepartures, .status = 503, .times = 1});
    OpenFlightsNow(app);
    app.Advance(200ms);
    EXPECT_TRUE(app.Shows("Flights could not be loaded")) << Seen(app);
    // A failed fetch must not read as an empty board, which has its own message.
    EXPECT_FALSE(app.Shows("No departures at the moment.")) << Seen(app);

    Step(app, 61000ms);
    // Still the failed opening fetch alone, though two poll times have passed.
    EXPECT_EQ(app.Backend().Count("GET", kDepartures), 1);
    // The arrivals were fetched at 0, 30 and 60 s; the clock stands at a little over 61 s.
    EXPECT_EQ(app.Backend().Count("GET", kArrivals), 3);
    EXPECT_TRUE(app.Shows("Flights could not be loaded"));

    // The retry fetches at once and the first list replaces the error.
    ASSERT_TRUE(app.TapTextNow("Try again"));
    Step(app, 200ms);
    EXPECT_EQ(app.Backend().Count("GET", kDepartures), 2);
    app.Advance(200ms);
    EXPECT_FALSE(app.Shows("Flights could not be loaded")) << Seen(app);
    // And it polls again.
    Step(app, 30000ms);
    EXPECT_EQ(app.Backend().Count("GET", kDepartures), 3);
}

TEST(FlightsAcceptanceJourney, LeavingTheScreenStopsEveryPoll) {
    AppDriver app(WholeApp{});
    OpenFlights(app);
    app.Back();
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    // Counted after the network has gone quiet, so that a request sent just before leaving is part
    // of the baseline.
    const int departures = app.Backend().Count("GET", kDepartures);
    const int arrivals = app.Backend().Count("GET", kArrivals);
    // Long enough for two polls of each list, had either still been running.
    Step(app, 65000ms);
    EXPECT_EQ(app.Backend().Count("GET", kDepartures), departures);
    EXPECT_EQ(app.Backend().Count("GET", kArrivals), arrivals);
}

/// A board around "now" where each flight tests one rule of what stays listed and how its remark reads.
std::vector<BoardFlight> StatusBoard(const QDateTime& now) {
    // The first three share one scheduled time, so only the touchdown sets them apart: 601 s ago
    // is just past ten minutes, 570 s leaves half a minute on the list, and 120 s leaves eight
    // minutes. The cancelled flight has no touchdown and stays although it was due two hours ago.
    // Tests read entries 2 and 4 by index, so keep the order.
    return {
        {.tag = "gone",
         .airports = "Gonefield",
         .scheduled = now.addSecs(-3600),
         .touchdown = now.addSecs(-10 * 60 - 1),
         .remarkCode = "DEP",
         .remarkText = "Departed"},
        {.tag = "just",
         .airports = "Justleft",
         .scheduled = now.addSecs(-3600),
         .touchdown = now.addSecs(-9 * 60 - 30),
         .remarkCode = "DEP",
         .remarkText = "Departed"},
        {.tag = "landed",
         .airports = "Lately",
         .scheduled = now.addSecs(-3600),
         .touchdown = now.addSecs(-120),
         .remarkCode = "DEP",
         .remarkText = "Departed"},
        {.tag = "still",
         .airports = "Stillhere",
         .scheduled = now.addSecs(-7200),
         .remarkCode = "CLD",
         .remarkText = "Cancelled",
         .gate = std::nullopt},
        {.tag = "early",
         .airports = "Earlybird",
         .scheduled = now.addSecs(40 * 60),
         .estimated = now.addSecs(30 * 60),
         .remarkCode = "EST",
         .remarkText = "Whatever",
         .gate = std::nullopt,
         .checkinMin = 201,
         .checkinMax = 215},
        {.tag = "odd",
         .airports = "Oddcode",
         .scheduled = now.addSecs(50 * 60),
         .remarkCode = "XYZ",
         .remarkText = "Mystery",
         .checkinMin = 201},
    };
}

TEST(FlightsAcceptanceJourney, DeparturesKeepFlightsThatHaveNotBeenGoneTenMinutesAndReadTheirRemarks) {
    AppDriver app(WholeApp{});
    // Kept outside the hook because the expected remark times are computed from the same flights
    // further down.
    std::vector<BoardFlight> board;
    OpenFlights(app, [&] {
        board = StatusBoard(app.Backend().Clock().Now());
        // The last argument picks the list: true serves departures, false arrivals.
        ServeBoard(app, board, true);
    });
    Shot(app, QStringLiteral("StatusBoard"));

    EXPECT_FALSE(app.Shows("Gonefield")) << Seen(app);
    EXPECT_TRUE(app.Shows("Lately")) << Seen(app);
    EXPECT_TRUE(app.Shows("Stillhere")) << Seen(app);
    EXPECT_TRUE(app.Shows("Earlybird")) << Seen(app);

    // The remark: the backend's text (or the estimated label) in capitals, then its time.
    EXPECT_TRUE(app.Shows("DEPARTED " + AirportHoursMinutes(*board[2].touchdown))) << Seen(app);
    // This flight has neither a touchdown nor an estimate, so its remark is the word alone.
    EXPECT_TRUE(app.Shows("CANCELLED")) << Seen(app);
    EXPECT_TRUE(app.Shows("ESTIMATED " + AirportHoursMinutes(*board[4].estimated))) << Seen(app);
    // For an estimated flight the app's own label wins, and the backend's "Whatever" must not
    // appear.
    EXPECT_FALSE(app.Shows("WHATEVER"));

    // Opening a card shows its check-in desks; one desk alone gives no desk text.
    ASSERT_TRUE(app.TapText("Earlybird"));
    app.Settle();
    EXPECT_TRUE(app.Shows("201-215")) << Seen(app);
    // A second tap closes the card, so its desk range cannot be mistaken for one of the next
    // card's in the last checks.
    ASSERT_TRUE(app.TapText("Earlybird"));
    app.Settle();
    // The last card lies below the fold while "Justleft" is still listed, which depends on which
    // poll's answer the settling left on screen: look for it, and its unknown remark, where it is.
    app.Scroll(QPointF(187, 500), QPointF(0, -240));
    app.Settle();
    EXPECT_TRUE(app.Shows("Oddcode")) << Seen(app);
    // The code XYZ is unknown to the app, so its text is left out, in capitals as well as in the
    // backend's spelling.
    EXPECT_FALSE(app.Shows("MYSTERY"));
    EXPECT_FALSE(app.Shows("Mystery"));
    ASSERT_TRUE(app.TapText("Oddcode")) << Seen(app);
    app.Settle();
    EXPECT_FALSE(app.Shows("201-215")) << Seen(app);
    // The flight has a lowest desk, 201, but no highest one, so even the single number stays
    // hidden.
    EXPECT_FALSE(app.Shows("201")) << Seen(app);
}

TEST(FlightsAcceptanceJourney, AFlightGoneLessThanTenMinutesAgoStaysListed) {
    AppDriver app(WholeApp{});
    // Read at once: every later poll filters again with a later "now".
    OpenFlightsNow(app, [&] { ServeBoard(app, StatusBoard(app.Backend().Clock().Now()), true); });
    // Short enough that "Justleft", gone for 570 s when the board was built, is still under the
    // 600 s limit when it is read.
    app.Advance(400ms);
    EXPECT_TRUE(app.Shows("Lately")) << Seen(app);
    EXPECT_TRUE(app.Shows("Justleft")) << Seen(app);
    EXPECT_FALSE(app.Shows("Gonefield")) << Seen(app);
}

TEST(FlightsAcceptanceJourney, ASearchOrADayListsWhatTheStatusRuleWouldDrop) {
    AppDriver app(WholeApp{});
    OpenFlights(app, [&] { ServeBoard(app, StatusBoard(app.Backend().Clock().Now()), true); });
    // Makes sure that the status rule hides the flight first; otherwise finding it by search would
    // prove nothing.
    ASSERT_FALSE(app.Shows("Gonefield"));

    // The placeholder lies under the field's own tap region.
    const auto search = app.TextPoint(QStringLiteral("Search"));
    ASSERT_TRUE(search);
    app.TapAt(*search);
    app.Settle();
    EXPECT_TRUE(app.Shows("Flight, city or time")) << Seen(app);
    // Typed in capitals against "Gonefield", so the search must ignore case as well as lift the
    // ten-minute rule.
    app.Type(QStringLiteral("GONEF"));
    app.Settle();
    EXPECT_TRUE(app.Shows("Gonefield")) << Seen(app);
    EXPECT_FALSE(app.Shows("Justleft"));

    // No flight matches these letters, and the message is the search's own, not the one for an
    // empty board.
    app.Type(QStringLiteral("zz"));
    app.Settle();
    EXPECT_TRUE(app.Shows("No departures match your search.")) << Seen(app);
}

TEST(FlightsAcceptanceJourney, ADayFromThePopupListsEveryFlightOfThatAirportDateOnEveryTab) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    const QDateTime now = app.Backend().Clock().Now();
    // Noon of the day before in airport time, well away from midnight, so the flight's date there
    // is beyond doubt.
    const QDateTime yesterday = AtAirportTime(now, -1, 12, 0);
    // The flight departed yesterday, so the default list drops it and only the choice of its day
    // can bring it back.
    ServeBoard(app,
               {{.tag = "y",
                 .airports = "Yesterdale",
                 .scheduled = yesterday,
                 .touchdown = yesterday.addSecs(300),
                 .remarkCode = "DEP",
                 .remarkText = "Departed"},
                {.tag = "t", .airports = "Todayton", .scheduled = now.addSecs(3600)}},
               true);
    ServeBoard(app,
               {{.tag = "ya",
                 .airports = "Oldarrival",
                 .scheduled = yesterday,
                 .touchdown = yesterday,
                 .remarkCode = "LAN",
                 .remarkText = "Landed",
                 .belt = 3}},
               false);
    OpenFlights(app);
    ASSERT_TRUE(app.Shows("Todayton")) << Seen(app);
    ASSERT_FALSE(app.Shows("Yesterdale"));

    ASSERT_TRUE(app.TapText("Any day"));
    ASSERT_TRUE(app.Shows("Choose a day"));
    ASSERT_TRUE(app.TapText("Yesterday"));
    ASSERT_TRUE(app.TapText("Done"));
    app.Settle();
    EXPECT_TRUE(app.Shows("Yesterday")) << Seen(app);
    EXPECT_FALSE(app.Shows("Any day"));
    EXPECT_TRUE(app.Shows("Yesterdale")) << Seen(app);
    // The chosen day also takes away what was listed before: today's flight does not belong to
    // yesterday.
    EXPECT_FALSE(app.Shows("Todayton")) << Seen(app);
    // The day is not chosen again here; the choice made on the departures tab has to hold for
    // arrivals too.
    ASSERT_TRUE(app.TapText("ARRIVALS"));
    app.Settle();
    EXPECT_TRUE(app.Shows("Oldarrival")) << Seen(app);
}

TEST(FlightsAcceptanceJourney, AnEmptyListShowsTheTabsOwnMessage) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    // Both lists are emptied before the screen opens, since each tab words its message
    // differently.
    ServeBoard(app, {}, true);
    ServeBoard(app, {}, false);
    OpenFlights(app);
    EXPECT_TRUE(app.Shows("No departures at the moment.")) << Seen(app);
    ASSERT_TRUE(app.TapText("ARRIVALS"));
    app.Settle();
    EXPECT_TRUE(app.Shows("No arrivals at the moment.")) << Seen(app);
}

TEST(FlightsAcceptanceJourney, AnotherDayStartsWithADividerCarryingItsDate) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    const QDateTime now = app.Backend().Clock().Now();
    // Tomorrow and the day after keep all three flights in the future. They leave 15 minutes
    // apart, at 23:40, 23:55 and 00:10, so only the change of date can part the last two.
    const QDateTime late = AtAirportTime(now, 1, 23, 40);
    const QDateTime later = AtAirportTime(now, 1, 23, 55);
    const QDateTime next = AtAirportTime(now, 2, 0, 10);
    // Served out of order on purpose: the screen has to sort by time before a divider can make
    // sense.
    ServeBoard(app,
               {{.tag = "c", .airports = "Nightowl", .scheduled = next},
                {.tag = "a", .airports = "Latebird", .scheduled = late},
                {.tag = "b", .airports = "Laterbird", .scheduled = later}},
               true);
    OpenFlights(app);
    // The date is the airport's, not the UTC one, which can differ near midnight. The fixed
    // English locale keeps the month name independent of the machine.
    const QString nextDate =
        QLocale(QLocale::English).toString(AirportTime(next).date(), QStringLiteral("dd MMM yyyy"));
    const QStringList texts = app.VisibleTexts();
    const qsizetype first = texts.indexOf(QStringLiteral("Latebird"));
    const qsizetype second = texts.indexOf(QStringLiteral("Laterbird"));
    const qsizetype third = texts.indexOf(QStringLiteral("Nightowl"));
    // indexOf gives -1 for a missing text, so this also fails when any of the three cards is
    // absent.
    ASSERT_TRUE(first >= 0 && second > first && third > second) << Seen(app);
    // The divider stands between the second and the third card, and nowhere between the first two.
    const qsizetype divider = texts.lastIndexOf(nextDate);
    // A missing divider gives -1, which is never greater than the second card's index, so it fails
    // here too.
    EXPECT_TRUE(divider > second && divider < third) << nextDate.toStdString() << ": " << Seen(app);
}

TEST(FlightsAcceptanceJourney, ArrivalsTellTheBaggageClaimByBeltAndBagTimes) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    const QDateTime now = app.Backend().Clock().Now();
    struct Case {
        int belt;
        bool first;
        bool last;
        QString status;
    };
    // Belt 0 means that none is assigned, and it outranks the bag times, which is why both are set
    // there. With a belt, the last bag means delivered, the first bag alone means arriving, and no
    // bag times mean not yet.
    const std::vector<Case> cases = {
        {0, true, true, QStringLiteral("BELT TO BE ANNOUNCED")},
        {5, true, true, QStringLiteral("ALL BAGGAGE DELIVERED")},
        {6, false, false, QStringLiteral("BAGGAGE NOT YET ON THE BELT")},
        {7, true, false, QStringLiteral("BAGGAGE ARRIVING ON THE BELT")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status.toStdString());
        BoardFlight arrival{.tag = "arr",
                            .airports = "Baggageton",
                            .scheduled = now.addSecs(-20 * 60),
                            .remarkCode = "LAN",
                            .remarkText = "Landed",
                            .terminal = "2B",
                            .belt = c.belt};
        // A time left unset stands for a bag event that has not happened.
        if (c.first) {
            arrival.firstBag = now.addSecs(-5 * 60);
        }
        if (c.last) {
            arrival.lastBag = now.addSecs(-60);
        }
        // Drops what earlier rounds injected, so each round is answered with its own arrival only.
        app.Backend().ClearInjections();
        ServeBoard(app, {arrival}, false);
        OpenFlights(app);
        ASSERT_TRUE(app.TapText("ARRIVALS"));
        app.Settle();
        ASSERT_TRUE(app.TapText("Baggageton")) << Seen(app);
        app.Settle();
        Shot(app, QStringLiteral("Belt%1").arg(c.belt));
        EXPECT_TRUE(app.Shows(c.status)) << Seen(app);
        // Compares both ways: belts 5, 6 and 7 must show their number, and belt 0 must not appear
        // as "0".
        EXPECT_EQ(app.Shows(QString::number(c.belt)), c.belt > 0) << Seen(app);
        EXPECT_TRUE(app.Shows("2B")) << Seen(app);
        // Back on home, the next round can open the screen anew and fetch the new board.
        app.Back();
        ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    }
}

}  // namespace
}  // namespace varnholm
