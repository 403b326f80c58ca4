/*
 * Drives timers, retries, timeouts and per-frame streams with a hand-moved clock and a hand-run
 * frame source, so no test really waits. Each test subscribes, advances time or frames in chosen
 * steps, and compares the recorded events. The retry tests share a source that fails a set number
 * of times and notes the clock at each attempt.
 */
#include "platform/rx/FrameTimer.h"
#include "platform/rx/Map.h"
#include "platform/rx/Retry.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Timeout.h"
#include "platform/rx/Timer.h"
#include "platform/rx/WatchEveryFrame.h"
#include "platform/time/Clock.h"
#include "tests/platform/rx/Recorder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace varnholm::rx {
namespace {

using namespace std::chrono_literals;
using testing::Failure;
using testing::Recorder;
using Lines = std::vector<std::string>;

TEST(Timed, TimerAndIntervalTickOnTheManualClock) {
    ManualClock clock;
    Recorder once;
    Recorder ticks;
    Disposable a = once.Watch(Timer(clock, 500ms));
    Disposable b = ticks.Watch(Timer(clock, 0ms, 300ms));
    // Advancing by nothing still runs what is already due, here the interval's tick at 0 ms.
    clock.Advance(0ms);
    clock.Advance(499ms);
    EXPECT_EQ(once.Events(), Lines{});
    // The 499 ms before this leave the timer one short; this last millisecond reaches 500 exactly,
    // which counts as due.
    clock.Advance(1ms);
    EXPECT_EQ(once.Events(), (Lines{"0", "end"}));
    clock.Advance(400ms);  // 900 ms: ticks at 0, 300, 600, 900
    b.Dispose();
    clock.Advance(1000ms);
    EXPECT_EQ(ticks.Events(), (Lines{"0", "1", "2", "3"}));
}

TEST(Timed, IntervalHandlerThatDisposesItselfStopsTheTicks) {
    ManualClock clock;
    int ticks = 0;
    Disposable d;
    d = Interval(clock, 100ms).Subscribe([&](std::int64_t n) {
        ++ticks;
        // The ticks count from 0, so the handler runs for 0 and 1 and then stops. The single
        // advance of 1000 ms covers ten periods, so disposing has to take effect while the clock
        // is still advancing.
        if (n == 1) {
            d.Dispose();
        }
    });
    clock.Advance(1000ms);
    EXPECT_EQ(ticks, 2);
}

/// A source that fails `failures` times before it answers, counting its attempts on the clock.
Observable<std::string> Flaky(ManualClock& clock, int failures, std::vector<long>& attemptTimes) {
    // Clock and list are captured by reference and must outlive the observable. The body runs
    // again for each subscription, which is how a retry becomes a new entry.
    return Observable<std::string>::Create([&clock, failures, &attemptTimes](Emitter<std::string> out) {
        attemptTimes.push_back(static_cast<long>(clock.Elapsed().count()));
        // The attempt is recorded first, so the size is its number: with two failures, attempts 1
        // and 2 fail and attempt 3 answers.
        if (static_cast<int>(attemptTimes.size()) <= failures) {
            out.OnError(Failure("offline"));
        } else {
            out.OnNext("ok");
            out.OnCompleted();
        }
        // Everything was emitted before the return, so there is nothing left to cancel.
        return Disposable();
    });
}

struct RetryCase {
    int failures;
    // Counts every attempt including the first, not just the repeats.
    std::size_t attempts;
    Lines expected;
    std::vector<long> attemptTimes;
};

class RetryTable : public ::testing::TestWithParam<RetryCase> {};

TEST_P(RetryTable, WaitsBetweenAttemptsAndGivesUpAfterTheLast) {
    const RetryCase& c = GetParam();
    ManualClock clock;
    std::vector<long> times;
    Recorder recorder;
    Disposable d = recorder.Watch(Flaky(clock, c.failures, times) | RetryWithDelay(clock, 1000ms, c.attempts));
    // Longer than the slowest case, whose sixth attempt falls at 5000 ms, so an attempt too many
    // would show up in the times.
    clock.Advance(10s);
    EXPECT_EQ(recorder.Events(), c.expected);
    EXPECT_EQ(times, c.attemptTimes);
}

// Three failures with three attempts pass on the last error at 2000 ms without another wait, while
// two failures with the same limit just succeed. Errors that lead to a retry never reach the
// recorder.
INSTANTIATE_TEST_SUITE_P(Rx, RetryTable,
                         ::testing::Values(RetryCase{0, 3, {"ok", "end"}, {0}},
                                           RetryCase{2, 3, {"ok", "end"}, {0, 1000, 2000}},
                                           RetryCase{3, 3, {"error: offline"}, {0, 1000, 2000}},
                                           RetryCase{5, kForever, {"ok", "end"}, {0, 1000, 2000, 3000, 4000, 5000}}));

TEST(Timed, RetryWithoutDelayLoopsRatherThanRecursing) {
    ManualClock clock;
    std::vector<long> times;
    Recorder recorder;
    // The source fails inside Subscribe, so a retry that subscribed from within its error handler
    // would nest 10000 deep and risk the stack. The clock is never advanced, so all 10001 attempts
    // happen during Watch.
    Disposable d = recorder.Watch(Flaky(clock, 10000, times) | Retry(20000));
    EXPECT_EQ(recorder.Events(), (Lines{"ok", "end"}));
    EXPECT_EQ(times.size(), 10001u);
}

TEST(Timed, DisposingDuringTheRetryWaitCancelsTheRepeat) {
    ManualClock clock;
    std::vector<long> times;
    Recorder recorder;
    Disposable d = recorder.Watch(Flaky(clock, 5, times) | RetryWithDelay(clock, 1000ms));
    // The first attempt failed at 0 ms and the next is due at 1000, so the disposal lands in the
    // middle of the wait.
    clock.Advance(500ms);
    d.Dispose();
    clock.Advance(5s);
    EXPECT_EQ(times.size(), 1u);
    // The error of the failed attempt was held back for the retry, and disposing does not let it
    // out.
    EXPECT_EQ(recorder.Events(), Lines{});
}

TEST(Timed, TimeoutFailsASilentSourceAndRestartsWithEachValue) {
    ManualClock clock;
    Subject<int> source;
    Recorder recorder;
    Disposable d = recorder.Watch(source.AsObservable() | Timeout(clock, 1000ms));
    clock.Advance(900ms);
    source.OnNext(1);
    clock.Advance(900ms);
    source.OnNext(2);
    // Each value moves the limit: the 1 at 900 ms sets it to 1900, the 2 at 1800 sets it to 2800,
    // and this step reaches 2800 exactly. Without the restart, the stream would have failed at
    // 1000.
    clock.Advance(1000ms);
    EXPECT_EQ(recorder.Events(), (Lines{"1", "2", "error: the source did not answer in time"}));
    EXPECT_FALSE(source.HasObservers());

    Subject<int> quick;
    Recorder done;
    Disposable e = done.Watch(quick.AsObservable() | Timeout(clock, 1000ms));
    quick.OnCompleted();
    // The end has to cancel the pending limit too, or an error would follow it here.
    clock.Advance(5s);
    EXPECT_EQ(done.Events(), Lines{"end"});
}

TEST(Frames, EveryFrameAfterFramesAndNextFrame) {
    ManualFrameSource frames;
    Recorder every;
    Recorder after;
    Disposable a = every.Watch(EveryFrame(frames));
    Disposable b = after.Watch(AfterFrames(frames, 3));
    Disposable c = after.Watch(NextFrame(frames));
    frames.RunFrames(4);
    EXPECT_EQ(every.Events(), (Lines{"1", "2", "3", "4"}));
    // NextFrame subscribed later but fires in frame 1, while the other waits until frame 3. Each
    // emits the frame's number once and ends.
    EXPECT_EQ(after.Events(), (Lines{"1", "end", "3", "end"}));
    a.Dispose();
    // The two one-shot streams have already removed themselves, so the endless one was the last
    // handler left.
    EXPECT_FALSE(frames.HasFrameHandlers());
}

TEST(Frames, HandlerThatEndsAnotherOrAddsOneDuringAFrame) {
    ManualFrameSource frames;
    std::vector<std::string> log;
    Disposable second;
    Disposable added;
    Disposable first = EveryFrame(frames).Subscribe([&](std::uint64_t n) {
        log.push_back("first " + std::to_string(n));
        // Ends the second handler before its turn in frame 1, so it never logs. In frame 2 this
        // disposes it again, without effect.
        second.Dispose();
        if (n == 1) {
            added = EveryFrame(frames).Subscribe([&](std::uint64_t m) { log.push_back("added " + std::to_string(m)); });
        }
    });
    second = EveryFrame(frames).Subscribe([&](std::uint64_t n) { log.push_back("second " + std::to_string(n)); });
    frames.RunFrames(2);
    // The stream added during frame 1 is not called until frame 2, and its first number is 2, not
    // 1.
    EXPECT_EQ(log, (Lines{"first 1", "first 2", "added 2"}));
}

TEST(Frames, WatchEveryFrameEmitsAtOnceAndThenOnlyChanges) {
    ManualFrameSource frames;
    int width = 100;
    Recorder recorder;
    Disposable d = recorder.Watch(WatchEveryFrame(frames, [&] { return width; }));
    frames.RunFrame();
    width = 120;
    frames.RunFrame();
    frames.RunFrame();
    width = 100;
    frames.RunFrame();
    // Each reading is compared with the last one, not with all earlier ones, so returning to 100
    // counts as a change. The frames where the width stayed the same add nothing.
    EXPECT_EQ(recorder.Events(), (Lines{"100", "120", "100"}));
}

}  // namespace
}  // namespace varnholm::rx
