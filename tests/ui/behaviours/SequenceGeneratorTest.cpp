/*
 * Checks a generated tween sequence by jumping to chosen times with Goto and reading the target's
 * scale and position there. No frames are run, so the results depend only on the sequence.
 */
#include "tests/support/SceneHarness.h"
#include "ui/behaviours/SequenceGenerator.h"

#include <gtest/gtest.h>

namespace varnholm {
namespace {

TEST(SequenceGeneratorTest, TheTargetFliesThroughItsWaypointsAndScalesByItsKeyframes) {
    testing::SceneHarness harness;
    scene::SceneObject* target = harness.NewObject(QStringLiteral("Product"));
    scene::SceneObject* waypoint = harness.NewObject(QStringLiteral("Waypoint"));
    target->SetWorldPosition({100, 100});
    waypoint->SetWorldPosition({100, 300});
    auto* generator = harness.NewObject(QStringLiteral("Generator"))->AddComponent<SequenceGenerator>();
    generator->SetWaypoints({waypoint});
    // Each pair is a time in seconds and a scale. They are given out of time order, yet 1.2 must
    // be reached at 0.2 s and 0 at 0.5 s.
    generator->SetScaleKeyframes({{0.5, 0}, {0.2, 1.2}});

    const auto sequence = generator->GenerateSequence(target, {300, 300});
    sequence->Goto(tween::Seconds(0.2));
    EXPECT_NEAR(target->LocalScale().x(), 1.2, 1e-6);
    sequence->Goto(tween::Seconds(0.5));
    EXPECT_NEAR(target->LocalScale().x(), 0, 1e-6);
    // Half-way along the path of 200 up and 200 across is the waypoint itself.
    EXPECT_NEAR(target->WorldPosition().x(), 100, 0.5);
    EXPECT_NEAR(target->WorldPosition().y(), 300, 0.5);
    // At 1 s the flight has ended at the x of the destination passed to GenerateSequence.
    sequence->Goto(tween::Seconds(1));
    EXPECT_NEAR(target->WorldPosition().x(), 300, 0.5);
}

}  // namespace
}  // namespace varnholm
