/*
 * Checks that ProgressComponent builds a new loading view under the given parent on each call, and
 * that it returns null with an error text when there is no parent.
 */
#include "shell/navigation/ProgressComponent.h"
#include "tests/ui/support/ControlKitFixture.h"
#include "ui/progress/ProgressView.h"

namespace varnholm {
namespace {

class ProgressComponentTest : public testing::ControlKitFixture {
protected:
    ProgressComponentTest() : ControlKitFixture(QStringLiteral(":/pictures/")) {}
};

TEST_F(ProgressComponentTest, EachCallBuildsAFreshLoadingViewAtTheParentsOrigin) {
    scene::SceneObject* parent = harness_.NewObject(QStringLiteral("Parent"));
    // A parent scale other than 1 shows that the view's own scale is set relative to the parent:
    // it must stay 1, not 0.5.
    parent->SetLocalScale(QPointF(2, 2));

    scene::SceneObject* first = ProgressComponent(parent);
    scene::SceneObject* second = ProgressComponent(parent);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->Parent(), parent);
    EXPECT_NE(first->GetComponent<ProgressView>(), nullptr);
    EXPECT_EQ(first->LocalScale(), QPointF(1, 1));
    EXPECT_EQ(first->AnchoredPosition(), QPointF(0, 0));
}

TEST_F(ProgressComponentTest, WithoutASceneThereIsNoViewAndTheReasonIsGiven) {
    QString error;
    EXPECT_EQ(ProgressComponent(nullptr, &error), nullptr);
    EXPECT_FALSE(error.isEmpty());
}

}  // namespace
}  // namespace varnholm
