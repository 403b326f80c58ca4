/*
 * Runs one and the same check over several ways in which a handler is called from a loop or queue:
 * timers, frame callbacks, component frames, tweens and posted tasks. A table entry sets up a
 * handler that throws once and a second one that counts its runs, then drives both. The test
 * collects the reported errors through the global unhandled error handler and expects exactly one,
 * while the counting handler must have run both beside the failure and after it.
 */
#include "platform/rx/Observer.h"
#include "platform/rx/detail/Scheduling.h"
#include "platform/scene/Component.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/FrameSource.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/ValueTween.h"
#include "tests/support/SceneHarness.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <chrono>
#include <functional>
#include <stdexcept>
#include <vector>

namespace varnholm::scene {
namespace {

using namespace std::chrono_literals;
using testing::SceneHarness;

/// A component whose frame call runs an arbitrary action.
class FrameAction : public Component {
public:
    // The action is called unchecked on each frame, so it must not be empty.
    explicit FrameAction(std::function<void()> action) : action_(std::move(action)) { SetWantsFrames(true); }

protected:
    void OnFrame(const FrameInfo&) override { action_(); }

private:
    std::function<void()> action_;
};

// A plain function, so it can be passed directly as a handler. The test later checks that the
// reported error is still of this exception type.
[[noreturn]] void Throw() {
    throw std::runtime_error("the handler failed");
}

/// Each way the app runs a handler outside any caller of ours: the handler that throws is reported
/// once, the handler after it still runs, and the mechanism works on afterwards.
struct Case {
    const char* name;
    /// Arranges a throwing handler and then `ran`, runs them, and runs `ran` once more after.
    std::function<void(SceneHarness&, std::function<void()> ran)> run;
};

const Case kCases[] = {
    {"a timer",
     [](SceneHarness& harness, std::function<void()> ran) {
         // Both timers are due at the same moment and the throwing one is scheduled first, so the
         // second runs only if the exception does not end the pass.
         rx::Disposable first = harness.Clock().Schedule(10ms, Throw);
         rx::Disposable second = harness.Clock().Schedule(10ms, ran);
         harness.Clock().Advance(10ms);
         rx::Disposable later = harness.Clock().Schedule(10ms, ran);
         harness.Clock().Advance(10ms);
     }},
    {"a frame callback",
     [](SceneHarness& harness, std::function<void()> ran) {
         int frames = 0;
         rx::Disposable first = harness.GetScene().Frames().EveryFrame([&frames](const FrameInfo&) {
             // Throws in the first of the two frames only, so the one report comes from there and
             // the second frame shows that the subscription survived.
             if (frames++ == 0) {
                 Throw();
             }
         });
         rx::Disposable second = harness.GetScene().Frames().EveryFrame([&ran](const FrameInfo&) { ran(); });
         harness.RunFrames(2);
     }},
    {"a component's frame",
     [](SceneHarness& harness, std::function<void()> ran) {
         int frames = 0;
         SceneObject* throwing = harness.NewObject(QStringLiteral("Throwing"));
         throwing->AddComponent<FrameAction>([&frames] {
             if (frames++ == 0) {
                 Throw();
             }
         });
         harness.NewObject(QStringLiteral("Counting"))->AddComponent<FrameAction>(ran);
         harness.RunFrames(2);
         // The action refers to the local counter, and the test runs another frame after this
         // lambda returns, so the component must be gone by then. The counting one holds its own
         // copy of the handler and may stay.
         throwing->Destroy();
     }},
    {"a tween's callbacks",
     [](SceneHarness& harness, std::function<void()> ran) {
         // This manager is driven by its own frame source, so the loops below advance the clock
         // and then run a frame by hand instead of using the harness frames.
         ManualFrameSource frames;
         tween::TweenManager manager(harness.Clock(), frames);
         float value = 0;
         auto make = [&value] {
             return tween::To<float>([&value] { return value; }, [&value](const float& v) { value = v; }, 1.0f,
                                     tween::Seconds(0.05));
         };
         auto throwing = make();
         throwing->OnComplete(Throw);
         auto counting = make();
         counting->OnComplete(ran);
         auto first = manager.Play(throwing);
         auto second = manager.Play(counting);
         // Five steps of 20 ms make 100 ms, twice the tween's 50 ms, so both tweens reach their
         // end within the loop.
         for (int i = 0; i < 5; ++i) {
             harness.Clock().Advance(20ms);
             frames.RunFrame();
         }
         auto again = make();
         again->OnComplete(ran);
         auto third = manager.Play(again);
         for (int i = 0; i < 5; ++i) {
             harness.Clock().Advance(20ms);
             frames.RunFrame();
         }
     }},
    {"a posted task",
     [](SceneHarness&, std::function<void()> ran) {
         rx::detail::PostToMain(Throw);
         rx::detail::PostToMain(ran);
         // Delivers the queued tasks here, since no event loop is running in the test.
         QCoreApplication::sendPostedEvents();
         rx::detail::PostToMain(ran);
         QCoreApplication::sendPostedEvents();
     }},
};

TEST(ThrowingHandler, IsReportedOnceAndWhatFollowsStillRuns) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        std::vector<rx::Error> reported;
        // Installed before the harness exists and removed after it is gone, so an error during
        // shutdown would be counted too.
        rx::SetUnhandledErrorHandler([&reported](const rx::Error& error) { reported.push_back(error); });
        int runs = 0;
        {
            SceneHarness harness;
            EXPECT_NO_THROW(c.run(harness, [&runs] { ++runs; }));
            // The frame loop survived: frames still run and the scene still ends cleanly.
            harness.RunFrames(1);
        }
        // The handler refers to the local list, so it is removed before that list goes, and before
        // the ASSERT below, which can leave the function early.
        rx::SetUnhandledErrorHandler(nullptr);
        // At least two and not exactly two: a counting component is still alive in the extra frame
        // above and runs a third time.
        EXPECT_GE(runs, 2);
        ASSERT_EQ(reported.size(), 1u);
        EXPECT_THROW(std::rethrow_exception(reported.front()), std::runtime_error);
    }
}

}  // namespace
}  // namespace varnholm::scene
