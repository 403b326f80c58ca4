/*
 * Checks in a running scene that a column follows the height of its rows. Column builds a vertical
 * group with fixed spacing and padding, adds the fitter under test and stores it in fitter_, so it
 * has to run first; Child then adds rows. The expected height is the sum of the rows plus 10 for
 * each gap and 20 for the padding. The animation test also reads the size without settling, to
 * tell an immediate change from an animated one.
 */
#include "ui/layout/ResizeToChildren.h"

#include "platform/layout/LayoutElement.h"
#include "platform/layout/StackLayoutGroup.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/SceneHarness.h"

#include <gtest/gtest.h>

namespace varnholm {
namespace {

using testing::SceneHarness;

class ResizeToChildrenTest : public ::testing::Test {
protected:
    scene::SceneObject* Column() {
        scene::SceneObject* column = harness_.NewObject(QStringLiteral("Column"));
        column->SetAnchors({0, 1}, {1, 1});
        column->SetPivot({0.5, 1});
        column->SetSizeDelta({0, 10});
        auto* group = column->AddComponent<layout::VerticalLayoutGroup>();
        group->SetSpacing(10);
        group->SetPaddingTop(5);
        group->SetPaddingBottom(15);
        // The group leaves the heights of its rows alone, so the fitter adds up exactly what Child
        // was given.
        group->SetChildControlHeight(false);
        group->SetChildForceExpandHeight(false);
        fitter_ = column->AddComponent<ResizeToChildren>();
        fitter_->ExpandHeight = true;
        return column;
    }

    scene::SceneObject* Child(scene::SceneObject* parent, double height) {
        scene::SceneObject* child = harness_.NewObject(QStringLiteral("Row"), parent);
        child->SetSizeDelta({100, height});
        return child;
    }

    SceneHarness harness_;
    ResizeToChildren* fitter_ = nullptr;
};

TEST_F(ResizeToChildrenTest, AColumnTakesTheHeightOfItsChildrenSpacingAndPadding) {
    scene::SceneObject* column = Column();
    Child(column, 40);
    Child(column, 60);
    scene::SceneObject* last = Child(column, 100);
    harness_.Settle();
    // 5 + 40 + 10 + 60 + 10 + 100 + 15 = 240.
    EXPECT_DOUBLE_EQ(column->Size().y(), 240);

    last->SetActive(false);  // an inactive child does not count
    harness_.Settle();
    // The hidden row takes its gap with it: 240 - 100 - 10 = 130.
    EXPECT_DOUBLE_EQ(column->Size().y(), 130);

    // A child with a layout element counts its declared preferred height.
    scene::SceneObject* declared = Child(column, 5);
    declared->AddComponent<layout::LayoutElement>()->SetPreferredHeight(50);
    harness_.Settle();
    // The new row adds its gap and the declared 50, not the 5 it was created with: 130 + 10 + 50 =
    // 190.
    EXPECT_DOUBLE_EQ(column->Size().y(), 190);
}

TEST_F(ResizeToChildrenTest, AChildStretchedAlongTheColumnDoesNotMakeItGrowWithoutEnd) {
    // Its height follows the column's: counted as it stands, the two would grow without end.
    scene::SceneObject* column = Column();
    Child(column, 40);
    scene::SceneObject* stretched = Child(column, 20);
    stretched->SetAnchors({0, 0}, {0, 1});
    harness_.Settle();
    const double settled = column->Size().y();
    EXPECT_DOUBLE_EQ(settled, 5 + 40 + 10 + stretched->Size().y() + 15);
    // A second round would show a feedback loop, as the column would come out taller than before.
    harness_.Settle();
    EXPECT_DOUBLE_EQ(column->Size().y(), settled);
}

TEST_F(ResizeToChildrenTest, LargeChangesAnimateOnlyAfterThirtyFrames) {
    scene::SceneObject* column = Column();
    fitter_->Animate = true;
    scene::SceneObject* child = Child(column, 40);
    harness_.Settle();
    EXPECT_DOUBLE_EQ(column->Size().y(), 60);
    child->SetSizeDelta({100, 140});  // within the first 30 frames: set at once
    // Read without settling: the new height, 5 + 140 + 15, is in place as soon as the row has
    // changed.
    EXPECT_DOUBLE_EQ(column->Size().y(), 160);

    harness_.RunFrames(31);
    child->SetSizeDelta({100, 170});  // 30 units: below the threshold
    EXPECT_DOUBLE_EQ(column->Size().y(), 190);
    child->SetSizeDelta({100, 250});  // 80 units: animated over 0.3 s
    // The target is 5 + 250 + 15 = 270, but no frame has run yet, so the column still has its old
    // height.
    EXPECT_DOUBLE_EQ(column->Size().y(), 190);
    // Two frames are well short of 0.3 s, so the height must lie strictly between start and
    // target.
    harness_.RunFrames(2);
    EXPECT_GT(column->Size().y(), 190);
    EXPECT_LT(column->Size().y(), 270);
    harness_.Settle();
    EXPECT_DOUBLE_EQ(column->Size().y(), 270);
}

TEST_F(ResizeToChildrenTest, MinimumSizeAndAnEmptiedLayoutKeepingItsSize) {
    scene::SceneObject* column = Column();
    fitter_->MinSize = QSizeF(0, 300);
    scene::SceneObject* child = Child(column, 40);
    harness_.Settle();
    // The row needs only 60, so the minimum of 300 decides.
    EXPECT_DOUBLE_EQ(column->Size().y(), 300);
    fitter_->MinSize = QSizeF(0, 0);
    // Refresh works the size out again at once, without waiting for the harness to settle: 5 + 40
    // + 15 = 60.
    fitter_->Refresh();
    EXPECT_DOUBLE_EQ(column->Size().y(), 60);
    child->Destroy();
    harness_.Settle();
    // The padding alone would come to 20, but a column that has lost its last row keeps the height
    // it had.
    EXPECT_DOUBLE_EQ(column->Size().y(), 60);
}

}  // namespace
}  // namespace varnholm
