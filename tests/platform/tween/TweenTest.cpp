/*
 * Plays tweens, paths and sequences on simulated time and checks the values they write, their
 * callbacks and how they end. A tween reads and writes its target through a getter and a setter,
 * and does nothing until a TweenManager plays it. From then on each step needs two things in
 * order: the clock moves, then the frame source runs a frame. Most expected numbers assume a
 * linear ease, which the tests set themselves wherever a value part of the way through matters.
 */
#include "platform/time/Clock.h"
#include "platform/time/FrameSource.h"
#include "platform/tween/PathTween.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/ValueTween.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QPointF>

#include <chrono>
#include <string>
#include <vector>

namespace varnholm::tween {
namespace {

using namespace std::chrono_literals;

/// A manager on a manual clock, stepped one frame per Advance.
class TweenFixture : public ::testing::Test {
protected:
    // The clock must move before the frame runs, because the frame's handlers work out progress
    // from the clock. The other way round, each frame would show the time of the one before.
    void Advance(std::chrono::milliseconds step, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            clock.Advance(step);
            this->frames.RunFrame();
        }
    }

    // No start value is passed: it comes from the getter, so a tween carries on from whatever the
    // value holds by then.
    std::shared_ptr<ValueTween<float>> FloatTo(float end, Seconds duration) {
        return To<float>([this] { return value; }, [this](const float& v) { value = v; }, end, duration);
    }

    ManualClock clock;
    ManualFrameSource frames;
    // Declared after the clock and the frame source it is built on, so it is destroyed before
    // them.
    TweenManager manager{clock, frames};
    float value = 0;
};

TEST_F(TweenFixture, LinearValueReachesItsEndAndCompletesOnce) {
    auto tween = FloatTo(10, 1s);
    tween->SetEase(QEasingCurve::Linear);
    int completions = 0;
    tween->OnComplete([&] { ++completions; });
    auto handle = manager.Play(tween);
    EXPECT_TRUE(frames.HasFrameHandlers());
    Advance(250ms);
    EXPECT_FLOAT_EQ(value, 2.5f);
    // Four more frames take the time to 1250 ms, past the 1 s end. The value must stay at 10 and
    // the late frames must not complete the tween again.
    Advance(250ms, 4);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(tween->IsComplete());
    // A still screen asks for no frames.
    EXPECT_FALSE(frames.HasFrameHandlers());
}

// One row of the loop table. Both elapsed fields are in seconds: the first counts the loops
// already played, the second only the time inside the current loop.
struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    std::chrono::milliseconds played;
    float expected;
    double elapsedWithLoops;
    double elapsedInLoop;
    bool complete;
};

class LoopTable : public TweenFixture, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(LoopTable, PositionAndElapsedTime) {
    const LoopCase& c = GetParam();
    auto tween = FloatTo(10, 1s);
    tween->SetEase(QEasingCurve::Linear).SetLoops(c.loops, c.type);
    auto handle = manager.Play(tween);
    // Ten equal frames. Every played time in the table divides evenly by ten, so the integer
    // division drops nothing: 1250 ms gives ten steps of 125 ms.
    Advance(c.played / 10, 10);
    EXPECT_NEAR(value, c.expected, 1e-3) << c.name;
    EXPECT_NEAR(tween->Elapsed(true).count(), c.elapsedWithLoops, 1e-6) << c.name;
    EXPECT_NEAR(tween->Elapsed(false).count(), c.elapsedInLoop, 1e-6) << c.name;
    EXPECT_NEAR(tween->Duration(false).count(), 1.0, 1e-9) << c.name;
    EXPECT_EQ(tween->IsComplete(), c.complete) << c.name;
}

// For the yoyo at 1250 ms, the second loop is 0.25 s in and runs backwards, so the value is 10 -
// 2.5 = 7.5. At 3000 ms the same tween has stopped at its two loops: 2.0 s in all, and 1.0 rather
// than 0 inside the last loop, with the value back at 0.
INSTANTIATE_TEST_SUITE_P(
    Tween, LoopTable,
    ::testing::Values(LoopCase{"restart mid second loop", 3, LoopType::Restart, 1500ms, 5, 1.5, 0.5, false},
                      LoopCase{"yoyo on its way back", 2, LoopType::Yoyo, 1250ms, 7.5, 1.25, 0.25, false},
                      LoopCase{"yoyo ends where it began", 2, LoopType::Yoyo, 3000ms, 0, 2.0, 1.0, true},
                      LoopCase{"endless keeps going", Tween::kInfinite, LoopType::Restart, 5300ms, 3, 5.3, 0.3, false}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(TweenFixture, CompleteJumpsToTheEndAndKillStopsWhereItStands) {
    auto finished = FloatTo(10, 1s);
    int finishedCompletions = 0;
    finished->OnComplete([&] { ++finishedCompletions; });
    auto a = manager.Play(finished);
    Advance(100ms);
    finished->Complete();
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_EQ(finishedCompletions, 1);

    // Starts from the 10 that the finished tween left behind, so half of its second brings the
    // value to 5. The further 1000 ms after Kill must not move it.
    auto killed = FloatTo(0, 1s);
    killed->SetEase(QEasingCurve::Linear);
    bool killedCompleted = false;
    killed->OnComplete([&] { killedCompleted = true; });
    auto b = manager.Play(killed);
    Advance(500ms);
    killed->Kill();
    Advance(1000ms);
    EXPECT_FLOAT_EQ(value, 5);
    EXPECT_FALSE(killedCompleted);
    EXPECT_EQ(manager.RunningCount(), 0u);
}

TEST_F(TweenFixture, FinishingASequenceNowRunsWhatIsLeftAndItsCompletionOnce) {
    auto sequence = MakeSequence();
    std::vector<std::string> log;
    auto step = FloatTo(10, 1s);
    step->OnComplete([&] { log.push_back("step done"); });
    sequence->Append(step).AppendCallback([&] { log.push_back("callback"); }).AppendInterval(1s);
    sequence->OnComplete([&] { log.push_back("complete"); });
    auto handle = manager.Play(sequence);
    Advance(100ms);
    sequence->Complete();
    // A second call on an ended sequence must add nothing to the log.
    sequence->Complete();
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"step done", "callback", "complete"}));
    EXPECT_EQ(manager.RunningCount(), 0u);
}

// A callback that holds a shared pointer to its own tween forms a cycle, which reference counting
// alone can't free. The weak pointers expire only if ending a tween, by completion or by Kill,
// also drops its callbacks.
TEST_F(TweenFixture, AnEndedTweenLetsGoOfWhatItCaptured) {
    std::weak_ptr<Tween> completed;
    std::weak_ptr<Tween> killed;
    {
        auto first = FloatTo(10, 100ms);
        auto sequence = MakeSequence();
        auto second = FloatTo(10, 1s);
        sequence->Append(second);
        // Each holds itself through its own callback.
        first->OnComplete([first] {});
        sequence->OnUpdate([sequence] {});
        completed = first;
        killed = sequence;
        auto a = manager.Play(first);
        auto b = manager.Play(sequence);
        // Long enough for the 100 ms tween to complete by itself, while the sequence of 1 s is
        // still running and has to be killed.
        Advance(200ms);
        sequence->Kill();
    }
    EXPECT_TRUE(completed.expired());
    EXPECT_TRUE(killed.expired());
}

TEST_F(TweenFixture, FinishingAnEndlessLoopEndsTheCurrentLoop) {
    auto tween = FloatTo(10, 1s);
    tween->SetEase(QEasingCurve::Linear).SetLoops(Tween::kInfinite);
    bool completed = false;
    tween->OnComplete([&] { completed = true; });
    auto handle = manager.Play(tween);
    Advance(1300ms);
    EXPECT_NEAR(value, 3, 1e-4);
    // There is no last loop to jump to, so the current one is finished instead. At 1300 ms one
    // loop is done and the second is 0.3 s in; ending it makes the count 2.
    tween->Complete();
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_TRUE(completed);
    EXPECT_EQ(tween->CompletedLoops(), 2);
}

TEST_F(TweenFixture, AnOwnerThatGoesFirstEndsItsTween) {
    auto tween = FloatTo(10, 1s);
    bool completed = false;
    tween->OnComplete([&] { completed = true; });
    {
        // Leaving this scope destroys the owner, which must stop the tween where it stands without
        // a completion.
        rx::CompositeDisposable owner;
        manager.Play(tween, owner);
        Advance(100ms);
    }
    const float stoppedAt = value;
    Advance(2000ms);
    EXPECT_FLOAT_EQ(value, stoppedAt);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(tween->IsActive());
}

TEST_F(TweenFixture, CallbackThatKillsItsOwnTweenOrCompletesAnother) {
    auto first = FloatTo(10, 1s);
    float other = 0;
    auto second = To<float>([&] { return other; }, [&](const float& v) { other = v; }, 4, 1s);
    // Runs while the manager is stepping its tweens, so both the running tween and another one end
    // in the middle of that pass. The pointers are captured by reference, so no cycle arises here.
    first->OnUpdate([&] {
        first->Kill();
        second->Complete();
    });
    auto a = manager.Play(first);
    auto b = manager.Play(second);
    Advance(100ms, 3);
    EXPECT_FALSE(first->IsActive());
    EXPECT_FLOAT_EQ(other, 4);
}

TEST_F(TweenFixture, PlayCallbackRunsAtEachStartAndPauseHoldsTheTime) {
    auto tween = FloatTo(10, 1s);
    tween->SetEase(QEasingCurve::Linear);
    int plays = 0;
    tween->OnPlay([&] { ++plays; });
    auto handle = manager.Play(tween);
    Advance(400ms);
    tween->Pause();
    Advance(5000ms);
    EXPECT_FLOAT_EQ(value, 4);
    tween->Play();
    Advance(100ms);
    EXPECT_FLOAT_EQ(value, 5);
    // Once for the manager's Play and once for the tween's own Play after the pause.
    EXPECT_EQ(plays, 2);
    // What a frame-rate hold would ask for: the time left.
    EXPECT_NEAR((tween->Duration(false) - tween->Elapsed(true)).count(), 0.5, 1e-9);
}

TEST_F(TweenFixture, SequenceRunsAppendedJoinedInsertedTweensIntervalsAndCallbacks) {
    QPointF position(0, 0);
    QColor colour(0, 0, 0);
    std::vector<std::string> log;
    auto sequence = MakeSequence();
    auto move = To<QPointF>([&] { return position; }, [&](const QPointF& p) { position = p; }, QPointF(100, 0), 1s);
    auto fade = To<QColor>([&] { return colour; }, [&](const QColor& c) { colour = c; }, QColor(255, 255, 255), 1s);
    move->SetEase(QEasingCurve::Linear);
    fade->SetEase(QEasingCurve::Linear);
    // The resulting time line: move and fade share 0 to 1 s, the interval fills 1 to 1.5 s, and
    // "end" falls at 1.5 s. The inserted tween covers 0.25 to 0.75 s, inside that span, so the
    // duration stays 1.5.
    sequence->InsertCallback(0s, [&] { log.push_back("start"); })
        .Append(move)
        .Join(fade)
        .AppendInterval(500ms)
        .AppendCallback([&] { log.push_back("end"); })
        .Insert(250ms, FloatTo(8, 500ms));
    sequence->OnComplete([&] { log.push_back("complete"); });
    EXPECT_NEAR(sequence->Duration().count(), 1.5, 1e-9);
    auto handle = manager.Play(sequence);
    Advance(500ms);
    EXPECT_DOUBLE_EQ(position.x(), 50);
    EXPECT_NEAR(colour.redF(), 0.5, 0.01);
    EXPECT_EQ(log, std::vector<std::string>{"start"});
    Advance(500ms);
    EXPECT_FLOAT_EQ(value, 8);
    // Now at 1.25 s, within the interval, so "end" must still wait.
    Advance(250ms);
    EXPECT_EQ(log, std::vector<std::string>{"start"});
    Advance(250ms);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "end", "complete"}));
}

TEST_F(TweenFixture, RestartingSequenceRewindsItsChildrenEachLoop) {
    auto sequence = MakeSequence();
    int starts = 0;
    auto grow = FloatTo(10, 1s);
    grow->SetEase(QEasingCurve::Linear);
    sequence->AppendCallback([&] { ++starts; }).Append(grow).SetLoops(3);
    auto handle = manager.Play(sequence);
    Advance(100ms);
    // At 1100 ms the second loop is 0.1 s in. The value is 1 only if the child was rewound to its
    // first start of 0 and did not carry on from 10.
    Advance(1000ms);
    EXPECT_NEAR(value, 1, 1e-4);
    // One long frame crosses two loop ends: each loop's callback still runs.
    Advance(1900ms);
    EXPECT_FLOAT_EQ(value, 10);
    // Two starts came before the long frame; the third falls at 2000 ms, inside it.
    EXPECT_EQ(starts, 3);
    EXPECT_TRUE(sequence->IsComplete());
}

TEST_F(TweenFixture, ZeroLengthStepsApplyAtOnceInOrder) {
    // Setting a value to 0 at once, then fading it in: the fade starts from 0 whatever it was.
    value = 1;
    auto sequence = MakeSequence();
    auto fadeIn = FloatTo(1, 1s);
    fadeIn->SetEase(QEasingCurve::Linear);
    // The fade must read its start when its turn comes. Read while appending, it would be 1, and
    // the value would stay at 1 instead of reaching 0.25.
    sequence->Append(FloatTo(0, 0s)).Append(fadeIn);
    auto handle = manager.Play(sequence);
    Advance(250ms);
    EXPECT_FLOAT_EQ(value, 0.25f);
}

TEST_F(TweenFixture, EasedSequenceMapsItsWholeTimeLine) {
    auto sequence = MakeSequence();
    auto up = FloatTo(10, 1s);
    up->SetEase(QEasingCurve::Linear);
    sequence->Append(up).SetEase(QEasingCurve::InQuad);
    auto handle = manager.Play(sequence);
    Advance(500ms);
    // The ease bends the sequence's own time: InQuad turns 0.5 into 0.25, so the linear child
    // stands at 0.25 s, which is 2.5.
    EXPECT_NEAR(value, 2.5, 1e-4);
}

TEST_F(TweenFixture, PathMovesAtAnEvenSpeedThroughItsPoints) {
    QVector3D point(0, 0, 0);
    auto path = Path([&] { return point; }, [&](const QVector3D& p) { point = p; },
                     {QVector3D(10, 0, 0), QVector3D(10, 30, 0)}, 4s);
    path->SetEase(QEasingCurve::Linear);
    auto handle = manager.Play(path);
    Advance(1000ms);  // a quarter of 40 units of path: on the second leg already
    EXPECT_NEAR(point.x(), 10, 1e-4);
    EXPECT_NEAR(point.y(), 0, 1e-4);
    Advance(2000ms);
    // After 3 s of 4, 30 of the 40 units are done: 10 on the first leg and 20 on the second. Equal
    // time per leg would give 15 here.
    EXPECT_NEAR(point.y(), 20, 1e-4);

    QVector3D curved(0, 0, 0);
    auto smooth = Path([&] { return curved; }, [&](const QVector3D& p) { curved = p; },
                       {QVector3D(10, 10, 0), QVector3D(20, 0, 0)}, 1s, PathType::CatmullRom);
    smooth->SetEase(QEasingCurve::Linear);
    auto other = manager.Play(smooth);
    Advance(500ms);
    // The two halves of the curve mirror each other, so half the time lands near the middle point,
    // (10, 10).
    EXPECT_NEAR(curved.x(), 10, 0.5);
    EXPECT_GT(curved.y(), 9);
    Advance(500ms);
    EXPECT_NEAR(curved.x(), 20, 1e-4);
}

TEST_F(TweenFixture, ManagerThatEndsFirstLeavesItsTweensHarmless) {
    auto tween = FloatTo(10, 1s);
    rx::Disposable handle;
    {
        // Shares the fixture's clock and frame source, which outlive it, so its destructor has to
        // take its frame handler away.
        TweenManager local(clock, frames);
        handle = local.Play(tween);
    }
    EXPECT_FALSE(tween->IsActive());
    EXPECT_FALSE(frames.HasFrameHandlers());
    // The handle and the tween both outlive their manager, so neither call may reach back into it.
    handle.Dispose();
    tween->Complete();
}

}  // namespace
}  // namespace varnholm::tween
