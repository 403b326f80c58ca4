/*
 * Steps a small scene through a test harness and checks when lifecycle calls run, when destroyed
 * objects are freed, and when frames and the back key change state. One helper component appends
 * its calls to a string list owned by the test, so their order can be compared as text; another
 * runs a test's lambda from inside a pointer click. Time moves when a test runs frames, settles
 * the scene or advances the harness clock, so the expectations describe the state between such
 * steps. Look-ups and QPointer guards are checked separately, because a destroyed object leaves
 * the scene before its memory goes.
 */
#include "platform/scene/Component.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/InputState.h"
#include "platform/scene/PointerHandler.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/ScenePtr.h"
#include "tests/support/SceneHarness.h"

#include <gtest/gtest.h>

#include <QPointer>

#include <functional>
#include <stdexcept>

namespace varnholm::scene {
namespace {

using testing::SceneHarness;

/// Writes every lifecycle call into a shared log.
class Recorder : public Component {
public:
    // The log is held by reference, so it must outlive the component, whose last entry is written
    // while it is being destroyed. Frame calls are off unless the test asks for them.
    Recorder(QStringList& log, QString name, bool frames = false) : log_(log), name_(std::move(name)) {
        SetWantsFrames(frames);
    }
    std::function<void()> onFrame;

protected:
    void OnCreated() override { log_.append(name_ + ":created"); }
    void OnShown() override { log_.append(name_ + ":shown"); }
    void OnStarted() override { log_.append(name_ + ":started"); }
    void OnFrame(const FrameInfo&) override {
        log_.append(name_ + ":frame");
        // The entry is written before the hook runs, so a hook that destroys its own object still
        // leaves the frame entry behind.
        if (onFrame) {
            onFrame();
        }
    }
    void OnHidden() override { log_.append(name_ + ":hidden"); }
    void OnDestroying() override { log_.append(name_ + ":destroyed"); }

private:
    QStringList& log_;
    QString name_;
};

/// A tap target whose tap runs an arbitrary action, then keeps using itself.
class TapAction : public Component, public PointerHandler {
public:
    std::function<void()> action;
    int taps = 0;
    bool CatchesPointer() const override { return true; }
    void OnPointerDown(const PointerEvent&) override {}
    void OnPointerUp(const PointerEvent&) override {}
    void OnPointerClick(const PointerEvent&) override {
        // Calling an empty std::function would throw, so a target without an action just counts.
        // An action that throws skips the lines below, which makes taps the number of clicks that
        // ran to their end.
        if (action) {
            action();
        }
        // Still here after the action destroyed our own object: the free waits for the frame's end.
        ++taps;
        Object()->SetName(QStringLiteral("tapped"));
    }
};

TEST(SceneLifetime, CallsRunInOrderAndActivationHidesAndShows) {
    QStringList log;  // outlives the harness, whose shutdown still writes to it
    SceneHarness harness;
    SceneObject* object = harness.NewObject(QStringLiteral("A"));
    auto* recorder = object->AddComponent<Recorder>(log, QStringLiteral("a"), true);
    int hiddenSignals = 0;
    QObject::connect(recorder, &Component::hidden, [&hiddenSignals] { ++hiddenSignals; });
    // Adding to an active object runs created and shown at once, with no frame in between. Started
    // waits for the first frame and comes right before that frame's own call.
    EXPECT_EQ(log, QStringList({"a:created", "a:shown"}));
    harness.RunFrames(1);
    EXPECT_EQ(log, QStringList({"a:created", "a:shown", "a:started", "a:frame"}));

    log.clear();
    object->SetActive(false);
    // Two frames pass while the object is hidden and one after it is shown again, so the single
    // frame entry below can only come from the last one.
    harness.RunFrames(2);
    object->SetActive(true);
    harness.RunFrames(1);
    // Hidden objects get no frames, and a second showing does not start again.
    EXPECT_EQ(log, QStringList({"a:hidden", "a:shown", "a:frame"}));
    EXPECT_EQ(hiddenSignals, 1);

    log.clear();
    object->Destroy();
    harness.RunFrames(1);
    // Destroying a shown object hides it first. The log is read after a frame, so this fixes the
    // order of the two calls and not which of them ran inside Destroy.
    EXPECT_EQ(log, QStringList({"a:hidden", "a:destroyed"}));
}

TEST(SceneLifetime, InactiveParentKeepsChildrenFromBeingCreated) {
    QStringList log;  // outlives the harness, whose shutdown still writes to it
    SceneHarness harness;
    SceneObject* parent = harness.NewObject(QStringLiteral("Parent"));
    parent->SetActive(false);
    SceneObject* child = harness.NewObject(QStringLiteral("Child"), parent);
    // The child's own flag is on, but its parent is off, so adding the component writes nothing,
    // not even created.
    child->AddComponent<Recorder>(log, QStringLiteral("c"));
    EXPECT_TRUE(log.isEmpty());
    EXPECT_TRUE(child->IsSelfActive());
    EXPECT_FALSE(child->IsActiveInHierarchy());
    // Activating the parent reaches down to the child and delivers the postponed created call,
    // then shown, without waiting for a frame.
    parent->SetActive(true);
    EXPECT_EQ(log, QStringList({"c:created", "c:shown"}));
}

TEST(SceneLifetime, TapThatDestroysItsOwnObjectIsSafe) {
    SceneHarness harness;
    SceneObject* button = harness.NewObject(QStringLiteral("Button"));
    auto* tap = button->AddComponent<TapAction>();
    // The two pointers answer different questions: QPointer turns null when the QObject is
    // deleted, while ScenePtr is already false once Destroy has been called.
    QPointer<SceneObject> guard(button);
    ScenePtr<SceneObject> scenePtr(button);
    tap->action = [button] { button->Destroy(); };
    harness.RunFrames(1);

    harness.Tap(*button);
    // Out of every look-up at once, but not yet freed: the handler finished on a live object.
    EXPECT_EQ(harness.Root()->FindDescendant(QStringLiteral("Button")), nullptr);
    // The handler renames the object after destroying it, so a search for the old name alone would
    // also fail for an object that was still attached.
    EXPECT_EQ(harness.Root()->FindDescendant(QStringLiteral("tapped")), nullptr);
    EXPECT_EQ(harness.Root()->ChildCount(), 0);
    EXPECT_FALSE(scenePtr);
    ASSERT_TRUE(guard);
    EXPECT_EQ(tap->taps, 1);

    // The tap came between two frames, so it takes one more frame to reach the end at which the
    // object is freed.
    harness.RunFrames(1);
    EXPECT_FALSE(guard);
}

TEST(SceneLifetime, ATapHandlerThatThrowsIsLoggedAndTheWindowTakesTapsAndClosesAfter) {
    SceneHarness harness;
    // The tail of the expected text is the what() of the exception thrown below; the head names
    // the place that caught it.
    harness.ExpectWarning(QStringLiteral("Pointer release: unhandled error: no view for this model"));
    SceneObject* button = harness.NewObject(QStringLiteral("Button"));
    auto* tap = button->AddComponent<TapAction>();
    tap->action = [] { throw std::runtime_error("no view for this model"); };
    harness.RunFrames(1);

    EXPECT_NO_THROW(harness.Tap(*button));
    // The exception left OnPointerClick before its counter was raised. Clearing the action below
    // lets the next tap on the same component run through and count one.
    EXPECT_EQ(tap->taps, 0);
    EXPECT_EQ(harness.Warnings().size(), 1);
    tap->action = {};
    harness.Tap(*button);
    EXPECT_EQ(tap->taps, 1);
    // Hiding an object asks the window's pointer delivery to let go of it: that must still work.
    button->Destroy();
    harness.RunFrames(1);
}

TEST(SceneLifetime, DestroyDuringFrameFreesAtTheEndOfThatFrame) {
    QStringList log;  // outlives the harness, whose shutdown still writes to it
    SceneHarness harness;
    SceneObject* first = harness.NewObject(QStringLiteral("First"));
    SceneObject* second = harness.NewObject(QStringLiteral("Second"));
    SceneObject* grandChild = harness.NewObject(QStringLiteral("GrandChild"), second);
    auto* firstRecorder = first->AddComponent<Recorder>(log, QStringLiteral("first"), true);
    second->AddComponent<Recorder>(log, QStringLiteral("second"), true);
    // This recorder takes no frames; it is here to show that destroying the parent also destroys
    // what lies below it.
    grandChild->AddComponent<Recorder>(log, QStringLiteral("grandChild"));
    harness.RunFrames(1);
    log.clear();

    QPointer<SceneObject> secondGuard(second);
    QPointer<SceneObject> grandChildGuard(grandChild);
    // The first object destroys itself and the second one, which has not had its frame call yet.
    firstRecorder->onFrame = [&] {
        first->Destroy();
        second->Destroy();
        // The path fails as soon as its first part is destroyed, while the guard on the next line
        // shows that the object still exists.
        EXPECT_EQ(harness.Root()->Find(QStringLiteral("Second/GrandChild")), nullptr);
        EXPECT_TRUE(secondGuard);
    };
    // One call is enough here, unlike after a tap: Destroy runs inside the frame, and the same
    // frame's end frees the objects.
    harness.RunFrames(1);
    EXPECT_FALSE(secondGuard);
    EXPECT_FALSE(grandChildGuard);
    // The second object was alive and wanted frames when this frame began, so the missing entry
    // means that the loop passes over objects destroyed on the way.
    EXPECT_FALSE(log.contains("second:frame"));
    EXPECT_TRUE(log.contains("grandChild:destroyed"));
    EXPECT_TRUE(log.contains("first:destroyed"));
}

TEST(SceneLifetime, LookUpFindsInactiveObjectsByPath) {
    SceneHarness harness;
    SceneObject* panel = harness.NewObject(QStringLiteral("Panel"));
    SceneObject* body = harness.NewObject(QStringLiteral("Body"), panel);
    SceneObject* label = harness.NewObject(QStringLiteral("Label"), body);
    body->SetActive(false);
    // Find follows a path of direct children separated by slashes, while FindDescendant takes a
    // bare name at any depth. Neither skips the inactive Body, and a path whose last part is
    // missing gives null.
    EXPECT_EQ(harness.Root()->Find(QStringLiteral("Panel/Body/Label")), label);
    EXPECT_EQ(panel->FindDescendant(QStringLiteral("Label")), label);
    EXPECT_EQ(panel->Find(QStringLiteral("Body/Missing")), nullptr);
    EXPECT_EQ(label->Parent(), body);

    SceneObject* second = harness.NewObject(QStringLiteral("Second"), body);
    // The new object starts behind Label. Moving it to index 0 pushes Label from 0 to 1.
    second->SetSiblingIndex(0);
    EXPECT_EQ(body->Child(0), second);
    EXPECT_EQ(label->SiblingIndex(), 1);
}

TEST(SceneLifetime, ShutdownLeavesNothingAliveAndRunsDestroyedCalls) {
    QStringList log;
    {
        // Nothing in this block calls Destroy, so the harness going out of scope must by itself
        // run the destroyed calls and free both objects.
        SceneHarness harness;
        SceneObject* object = harness.NewObject(QStringLiteral("Kept"));
        harness.NewObject(QStringLiteral("Child"), object)->AddComponent<Recorder>(log, QStringLiteral("child"));
        harness.RunFrames(1);
    }
    EXPECT_TRUE(log.contains("child:destroyed"));
    EXPECT_EQ(SceneObject::LiveCount(), 0);
    EXPECT_EQ(Component::LiveCount(), 0);
}

TEST(SceneFrames, StillSceneRunsAndDrawsNoFrames) {
    SceneHarness harness;
    SceneObject* object = harness.NewObject(QStringLiteral("Still"));
    object->SetSizeDelta({50, 50});
    // Work caused by the size change is let through first, so that the two counts below are taken
    // from a scene at rest.
    harness.Settle();
    harness.DrainDrawing();
    const auto frames = harness.GetScene().Frames().FrameCount();
    const int drawn = harness.FramesDrawn();
    harness.Clock().Advance(std::chrono::seconds(5));
    harness.DrainDrawing();
    EXPECT_EQ(harness.GetScene().Frames().FrameCount(), frames);
    EXPECT_EQ(harness.FramesDrawn(), drawn);
}

TEST(SceneFrames, AWatcherSeesTheFramesThatRunWithoutKeepingThemRunning) {
    SceneHarness harness;
    harness.Settle();
    auto& frames = harness.GetScene().Frames();
    int watched = 0;
    // Watching does not ask for frames: two seconds pass with none. The EveryFrame subscription
    // further down does ask, and keeps the loop going until it is disposed.
    const rx::Disposable watcher = frames.WatchFrames([&watched](const FrameInfo&) { ++watched; });
    const auto before = frames.FrameCount();
    harness.Clock().Advance(std::chrono::seconds(2));
    EXPECT_EQ(frames.FrameCount(), before);
    EXPECT_EQ(watched, 0);

    rx::Disposable moving = frames.EveryFrame([](const FrameInfo&) {});
    harness.Clock().Advance(std::chrono::milliseconds(500));
    moving.Dispose();
    EXPECT_GT(watched, 0);
    // The watcher started from zero when the count was taken, so the two agree only if it saw each
    // frame once.
    EXPECT_EQ(watched, int(frames.FrameCount() - before));
    const auto stopped = frames.FrameCount();
    harness.Clock().Advance(std::chrono::seconds(2));
    // One frame may still follow the Dispose, but two more seconds must not bring a second one.
    EXPECT_LE(frames.FrameCount(), stopped + 1);
}

TEST(SceneFrames, TargetRateSetsTheInterval) {
    SceneHarness harness;
    int calls = 0;
    auto& frames = harness.GetScene().Frames();
    rx::Disposable handle = frames.EveryFrame([&calls](const FrameInfo&) { ++calls; });
    frames.SetTargetFrameRate(20);
    harness.Settle(3);
    calls = 0;
    // At 20 frames a second the interval is 50 ms, so 1000 ms hold exactly 20 calls.
    harness.Clock().Advance(std::chrono::milliseconds(1000));
    EXPECT_EQ(calls, 20);
    frames.SetTargetFrameRate(60);
    // Lets an interval begun at the old rate run out before the count is reset, so that it does
    // not distort the new one.
    harness.Clock().Advance(std::chrono::milliseconds(50));
    calls = 0;
    // A sixtieth of a second is not a whole number of milliseconds. With steps of 17 ms, 60 frames
    // take 1020 ms, while 1000 ms would hold only 58.
    harness.Clock().Advance(std::chrono::milliseconds(1020));
    EXPECT_EQ(calls, 60);
    handle.Dispose();
}

TEST(SceneInput, EscapeAndMouseBackAreTheBackKeyForOneFrame) {
    SceneHarness harness;
    auto& input = harness.GetScene().Input();
    EXPECT_FALSE(input.BackKeyDown());
    harness.KeyClick(Qt::Key_Escape);
    // The key counts as down right after the event, before any frame, and the next frame clears
    // it. The mouse button below follows the same cycle.
    EXPECT_TRUE(input.BackKeyDown());
    harness.RunFrames(1);
    EXPECT_FALSE(input.BackKeyDown());
    harness.PressMouseBack();
    EXPECT_TRUE(input.BackKeyDown());
    harness.RunFrames(1);
    EXPECT_FALSE(input.BackKeyDown());
}

}  // namespace
}  // namespace varnholm::scene
