/*
 * Checks how queue seconds become minutes and how the ticker steps from one checkpoint to the
 * next. Each ticker call gets the list, an index and the texts, and returns a text with the index
 * for the following call; the caller carries that index, so the list may change between two calls.
 */
#include "tests/travel/fixtures/TravelFakes.h"
#include "travel/security/WaitingTimes.h"

#include <gtest/gtest.h>

namespace varnholm {
namespace {

SecurityQueueList Queues(std::vector<std::tuple<QString, int, bool>> list) {
    SecurityQueueList queues;
    for (const auto& [name, seconds, open] : list) {
        auto queue = std::make_shared<SecurityQueue>();
        queue->Name = name;
        queue->WaitingTimeInSeconds = seconds;
        queue->OpenNow = open;
        queues.push_back(queue);
    }
    return queues;
}

TEST(WaitingTimesTest, MinutesRoundHalvesToTheEvenNeighbour) {
    // 90, 150 and 210 seconds are 1.5, 2.5 and 3.5 minutes and go to 2, 2 and 4; 89 and 31 merely
    // round to the nearest minute.
    const std::vector<std::pair<int, int>> cases = {{0, 0}, {89, 1}, {90, 2}, {150, 2}, {210, 4}, {29, 0}, {31, 1}};
    for (const auto& [seconds, minutes] : cases) {
        EXPECT_EQ(WaitingTimes::Minutes(seconds), minutes) << seconds;
    }
}

TEST(WaitingTimesTest, TickerRotatesThroughKnownCheckpointsAndCopesWithAShorterList) {
    testing::FakeTexts texts;
    texts.table = {{"Travel.TimeView.Security.Label.T1", "T1"},
                   {"Travel.TimeView.Security.Label.T2LeftSide", "T2 west"},
                   {"Travel.TimeView.Security.TimeUnit.Minute", "min"},
                   {"Travel.TimeView.Security.Closed", "closed"},
                   {"Travel.TimeView.Security.Unknown", "unknown"}};
    const auto three =
        Queues({{"Security Point 1", 420, true}, {"Gate X", 60, true}, {"Security Point 3", 150, false}});
    auto step = WaitingTimes::NextTickerText(three, 0, texts);
    EXPECT_EQ(step.text, "T1: 7 min");
    step = WaitingTimes::NextTickerText(three, step.nextIndex, texts);
    EXPECT_EQ(step.text, "T2 west: closed");
    step = WaitingTimes::NextTickerText(three, step.nextIndex, texts);
    EXPECT_EQ(step.text, "T1: 7 min");

    const auto kept =
        Queues({{"Security Point 1", 60, true}, {"Security Point 2 Down", 60, true}, {"Security Point 3", 60, true}});
    const auto two = Queues({{"Security Point 1", 60, true}, {"Security Point 3", 60, true}});
    // An index past the end starts again at the first checkpoint, so the next index is 1.
    step = WaitingTimes::NextTickerText(two, 2, texts);  // the index was 2 with three checkpoints
    EXPECT_EQ(step.text, "T1: 1 min");
    EXPECT_EQ(step.nextIndex, 1);

    // With no checkpoints the index is handed back unchanged and nothing animates.
    step = WaitingTimes::NextTickerText({}, 1, texts);
    EXPECT_EQ(step.text, "unknown");
    EXPECT_EQ(step.nextIndex, 1);
    EXPECT_FALSE(step.animate);
    // The list does hold Security Point 3, but terminal 3 is not matched to it by number and gets
    // the unknown text.
    EXPECT_EQ(WaitingTimes::TerminalText(kept, WaitingTimes::CheckpointForTerminal("3"), texts), "unknown");
    EXPECT_EQ(WaitingTimes::TerminalText(kept, WaitingTimes::CheckpointForTerminal("2"), texts), "1 min");
}

}  // namespace
}  // namespace varnholm
