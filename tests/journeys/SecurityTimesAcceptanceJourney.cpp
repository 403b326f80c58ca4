#include "tests/journeys/support/AccountSteps.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <nlohmann/json.hpp>

namespace varnholm {
namespace {

using namespace std::chrono_literals;
using namespace testing;

const QString kUnknown = QStringLiteral("Waiting time not available");

std::string Seen(const AppDriver& app) {
    return app.VisibleTexts().join(" | ").toStdString();
}

struct Queue {
    std::string name;
    int seconds;
    bool open = true;
};

/// The security queues answer with these from now on.
void ServeQueues(AppDriver& app, const std::vector<Queue>& queues) {
    nlohmann::json list = nlohmann::json::array();
    for (const Queue& queue : queues) {
        list.push_back({{"Name", queue.name}, {"WaitingTimeInSeconds", queue.seconds}, {"OpenNow", queue.open}});
    }
    app.Backend().ClearInjections();
    app.Backend().Inject({.path = "securityQueues", .status = 200, .body = list.dump()});
}

/// Hides the home screen behind the flights screen and brings it back with Back, without settling,
/// stepping the clock only until the ticker, shown again, has sent its first request: its timing
/// counts from that moment.
void ShowHomeAgainNow(AppDriver& app) {
    ASSERT_TRUE(app.TapNamed("MenuButton"));
    ASSERT_TRUE(app.TapText("Flights"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    app.Settle();
    app.Backend().ClearLog();
    app.BackNow();
    for (int step = 0; step < 40 && app.Backend().Count("GET", "securityQueues") == 0; ++step) {
        app.Advance(25ms);
        ASSERT_TRUE(app.WaitForRepliesNow());
    }
    ASSERT_EQ(app.Backend().Count("GET", "securityQueues"), 1);
}

/// Forecast requests for terminal 1's checkpoint, however the address spells its blanks.
int TerminalOneForecasts(const AppDriver& app) {
    return app.Backend().Count("GET", "securityForecasts/Security Point 1") +
           app.Backend().Count("GET", "securityForecasts/Security%20Point%201");
}

/// The airport clock as the home screen shows it, "HH:mm"; empty when no clock shows.
QString ShownClock(const AppDriver& app) {
    static const QRegularExpression clock(QStringLiteral("^\\d\\d:\\d\\d$"));
    for (const QString& text : app.VisibleTexts()) {
        if (clock.match(text).hasMatch()) {
            return text;
        }
    }
    return {};
}

/// The ticker's text now, when it shows one of `candidates`.
QString TickerText(const AppDriver& app, const QStringList& candidates) {
    for (const QString& text : candidates) {
        if (app.Shows(text)) {
            return text;
        }
    }
    return {};
}

TEST(SecurityTimesAcceptanceJourney, TheHomeTickerReadsMinutesRoundedHalfToEvenAndClosedCheckpoints) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    struct Case {
        Queue queue;
        QString text;
    };
    // One checkpoint at a time, so the rotation always lands on it.
    const std::vector<Case> cases = {
        {{"Security Point 1", 89}, QStringLiteral("Terminal 1: 1 min")},
        {{"Security Point 1", 0}, QStringLiteral("Terminal 1: 0 min")},
        {{"Security Point 1", 90}, QStringLiteral("Terminal 1: 2 min")},
        {{"Security Point 1", 150}, QStringLiteral("Terminal 1: 2 min")},
        {{"Security Point 1", 210}, QStringLiteral("Terminal 1: 4 min")},
        {{"Security Point 2 Down", 30}, QStringLiteral("Terminal 2: 0 min")},
        {{"Security Point 3", 1200}, QStringLiteral("Terminal 2, west: 20 min")},
        {{"Security Point 1", 600, false}, QStringLiteral("Terminal 1: Closed")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        ServeQueues(app, {c.queue});
        ShowHomeAgainNow(app);
        app.Advance(5500ms);
        ASSERT_TRUE(app.WaitForRepliesNow());
        app.Advance(500ms);
        EXPECT_TRUE(app.Shows(c.text)) << Seen(app);
    }
}

TEST(SecurityTimesAcceptanceJourney, DISABLED_TheHomeTickerShowsEachKnownCheckpointForFiveSecondsInTheBackendsOrder) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    ServeQueues(app, {{"Security Point 1", 300}, {"Somewhere Else", 60}, {"Security Point 3", 420}});
    const QString t1 = QStringLiteral("Terminal 1: 5 min");
    const QString west = QStringLiteral("Terminal 2, west: 7 min");
    const QStringList shown = {t1, west, kUnknown};
    ShowHomeAgainNow(app);
    // The first display tick comes with the first request, before any answer: the empty start list.
    app.Advance(50ms);
    EXPECT_TRUE(app.Shows(kUnknown)) << Seen(app);

    // The answer is in, but the display follows its own 5 s rhythm.
    app.Advance(4700ms);
    EXPECT_TRUE(app.Shows(kUnknown)) << "the answer showed before the next display tick: " << Seen(app);

    // From then on every text holds for 5 s, the two known checkpoints in turn, the unknown name never.
    app.Advance(700ms);  // 5.45 s: past the tick and its 0.4 s flip
    const QString firstShown = TickerText(app, shown);
    EXPECT_TRUE(firstShown == t1 || firstShown == west) << Seen(app);
    QString expected = firstShown;
    for (int tick = 1; tick <= 4; ++tick) {
        app.Advance(4400ms);  // just before the next tick
        EXPECT_EQ(TickerText(app, shown), expected) << "tick " << tick << ": " << Seen(app);
        app.Advance(600ms);
        expected = expected == t1 ? west : t1;
        EXPECT_EQ(TickerText(app, shown), expected) << "tick " << tick << ": " << Seen(app);
    }
    EXPECT_FALSE(app.Shows("Somewhere Else"));
}

TEST(SecurityTimesAcceptanceJourney, QueuesAreAskedEveryMinuteOnlyWhileTheHomeScreenShows) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    ShowHomeAgainNow(app);
    app.Advance(59700ms);
    ASSERT_TRUE(app.WaitForRepliesNow());
    EXPECT_EQ(app.Backend().Count("GET", "securityQueues"), 1);
    app.Advance(400ms);
    ASSERT_TRUE(app.WaitForRepliesNow());
    EXPECT_EQ(app.Backend().Count("GET", "securityQueues"), 2);

    // Behind another screen the ticker asks nothing.
    ASSERT_TRUE(app.TapNamed("MenuButton"));
    ASSERT_TRUE(app.TapText("Flights"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    const int before = app.Backend().Count("GET", "securityQueues");
    app.Advance(125s);
    ASSERT_TRUE(app.WaitForRepliesNow());
    EXPECT_EQ(app.Backend().Count("GET", "securityQueues"), before);
}

TEST(SecurityTimesAcceptanceJourney, AFailedQueueRequestEndsTheQueuePollUntilHomeShowsAgain) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    ServeQueues(app, {{"Security Point 1", 300}});
    ShowHomeAgainNow(app);
    app.Advance(5500ms);
    ASSERT_TRUE(app.WaitForRepliesNow());
    app.Advance(500ms);
    ASSERT_TRUE(app.Shows("Terminal 1: 5 min")) << Seen(app);

    app.Backend().ClearInjections();
    app.Backend().Inject({.path = "securityQueues", .status = 500});
    app.Advance(60s);
    ASSERT_TRUE(app.WaitForRepliesNow());
    const int failed = app.Backend().Count("GET", "securityQueues");
    EXPECT_EQ(failed, 2);
    const QString clockAtFailure = ShownClock(app);
    ASSERT_FALSE(clockAtFailure.isEmpty()) << Seen(app);
    app.Advance(125s);
    ASSERT_TRUE(app.WaitForRepliesNow());
    EXPECT_EQ(app.Backend().Count("GET", "securityQueues"), failed);
    EXPECT_TRUE(app.Shows("Terminal 1: 5 min")) << Seen(app);
    // The airport clock beside it goes on: a frozen clock would look broken.
    EXPECT_NE(ShownClock(app), clockAtFailure) << Seen(app);

    // Shown again, it asks at once (the step waits for that first request).
    app.Backend().ClearInjections();
    ShowHomeAgainNow(app);
}

TEST(SecurityTimesAcceptanceJourney, ATerminalTabShowsItsOwnCheckpointsWaitingTime) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    ServeQueues(app, {{"Security Point 2 Down", 150}, {"Security Point 1", 600, false}});
    ASSERT_TRUE(app.TapNamed("MenuButton"));
    ASSERT_TRUE(app.TapText("Security queues"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Forecast for the day"); }));
    app.Advance(5500ms);
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    app.Settle();
    EXPECT_TRUE(app.Shows("Security waiting times")) << Seen(app);
    EXPECT_TRUE(app.Shows("Closed")) << Seen(app);
    EXPECT_FALSE(app.Shows("10 min")) << Seen(app);
    ASSERT_TRUE(app.TapText("T2"));
    app.Settle();
    EXPECT_TRUE(app.Shows("2 min")) << Seen(app);
}

TEST(SecurityTimesAcceptanceJourney, AnEmptyForecastSaysNoneIsAvailable) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    app.Backend().Inject({.path = "securityForecasts/*", .status = 200, .body = "[]"});
    ASSERT_TRUE(app.TapNamed("MenuButton"));
    ASSERT_TRUE(app.TapText("Security queues"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    app.Settle();
    EXPECT_TRUE(app.Shows("No forecast is available for this checkpoint right now.")) << Seen(app);
    EXPECT_FALSE(app.Shows("The forecast could not be loaded."));
}

// A failure after the checkpoint was drawn once still offers the retry: a spinner that turns for
// good, with nothing to tap, would leave the traveller waiting for a forecast that never comes.
TEST(SecurityTimesAcceptanceJourney, AFailureAfterAForecastWasDrawnStillOffersTheRetry) {
    AppDriver app(WholeApp{});
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    // The first visit draws both checkpoints into the home screen's cache.
    ASSERT_TRUE(app.TapNamed("MenuButton"));
    ASSERT_TRUE(app.TapText("Security queues"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet([&] { return app.Shows("Forecast for the day"); }));
    app.Settle();
    ASSERT_FALSE(app.Shows("The forecast could not be loaded."));
    app.Back();
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    app.Backend().Inject({.path = "securityForecasts/*", .status = 503, .times = 2});
    ASSERT_TRUE(app.TapNamed("MenuButton"));
    ASSERT_TRUE(app.TapText("Security queues"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    app.Settle();
    ASSERT_TRUE(app.Shows("The forecast could not be loaded.")) << Seen(app);
    const int before = TerminalOneForecasts(app);
    ASSERT_TRUE(app.TapText("Try again"));
    ASSERT_TRUE(app.WaitUntilNetworkQuiet());
    app.Settle();
    EXPECT_EQ(TerminalOneForecasts(app), before + 1);
    EXPECT_FALSE(app.Shows("The forecast could not be loaded.")) << Seen(app);
}

}  // namespace
}  // namespace varnholm
