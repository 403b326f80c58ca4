/*
 * Steps a ManualClock by hand and checks when its timers run, so no test waits for real time. Each
 * test schedules callbacks that use the same clock, then moves it with Advance.
 */
#include "platform/time/Clock.h"

#include <gtest/gtest.h>

#include <vector>

namespace varnholm {
namespace {

using std::chrono::milliseconds;

// Both timers due at 100 run in the order they were scheduled. Each callback reads its own due
// time: 100 while the clock is on its way to 250, and 300 on its way to 350.
TEST(ManualClockTest, RunsTimersInDueOrderAtTheirOwnTime) {
    ManualClock clock;
    std::vector<std::pair<int, long>> fired;
    auto a = clock.Schedule(milliseconds(300), [&] { fired.push_back({1, clock.Elapsed().count()}); });
    auto b = clock.Schedule(milliseconds(100), [&] { fired.push_back({2, clock.Elapsed().count()}); });
    auto c = clock.Schedule(milliseconds(100), [&] { fired.push_back({3, clock.Elapsed().count()}); });
    clock.Advance(milliseconds(250));
    EXPECT_EQ(fired, (std::vector<std::pair<int, long>>{{2, 100}, {3, 100}}));
    clock.Advance(milliseconds(100));
    EXPECT_EQ(fired.back(), (std::pair<int, long>{1, 300}));
    EXPECT_EQ(clock.Elapsed(), milliseconds(350));
}

TEST(ManualClockTest, CancelledTimerNeverRunsAndATimerMayCancelAnother) {
    ManualClock clock;
    int runs = 0;
    rx::Disposable later = clock.Schedule(milliseconds(20), [&] { ++runs; });
    rx::Disposable first = clock.Schedule(milliseconds(10), [&] { later.Dispose(); });
    rx::Disposable dropped = clock.Schedule(milliseconds(5), [&] { ++runs; });
    dropped.Dispose();
    clock.Advance(milliseconds(50));
    EXPECT_EQ(runs, 0);
}

TEST(ManualClockTest, TimerScheduledFromATimerRunsAtItsOwnDueTime) {
    ManualClock clock;
    std::vector<long> at;
    // Declared outside the callback so that the nested timer's handle outlives it.
    rx::Disposable inner;
    rx::Disposable outer = clock.Schedule(milliseconds(10), [&] {
        inner = clock.Schedule(milliseconds(10), [&] { at.push_back(clock.Elapsed().count()); });
    });
    clock.Advance(milliseconds(100));
    // Due at 10 + 10, not at 100 + 10.
    EXPECT_EQ(at, std::vector<long>{20});
}

}  // namespace
}  // namespace varnholm
