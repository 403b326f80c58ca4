/*
 * Checks that a grid with dynamic cell size gives its rows the height of the tallest child instead
 * of the configured one. The children get their heights indirectly, from a layout element inside a
 * vertical group, so the sizes are right only once the harness has settled.
 */
#include "tests/ui/support/ControlKitFixture.h"
#include "ui/layout/GridLayoutGroupExtended.h"

#include "platform/layout/LayoutElement.h"
#include "platform/layout/StackLayoutGroup.h"

namespace varnholm {
namespace {

class GridLayoutGroupExtendedTest : public testing::ControlKitFixture {};

TEST_F(GridLayoutGroupExtendedTest, RowsTakeTheTallestChildsHeight) {
    scene::SceneObject* grid = harness_.NewObject(QStringLiteral("Grid"));
    grid->SetSizeDelta({300, 400});
    auto* layout = grid->AddComponent<GridLayoutGroupExtended>();
    layout->SetCellSize({100, 50});
    layout->SetUseDynamicCellSize(true);
    for (double height : {80.0, 120.0}) {
        scene::SceneObject* cell = harness_.NewObject(QStringLiteral("Cell"), grid);
        auto* column = cell->AddComponent<layout::VerticalLayoutGroup>();
        column->SetChildControlHeight(true);
        scene::SceneObject* inner = harness_.NewObject(QStringLiteral("Inner"), cell);
        inner->AddComponent<layout::LayoutElement>()->SetPreferredHeight(height);
    }
    harness_.Settle();
    // The configured height of 50 gives way to the larger of 80 and 120, while the width of 100
    // stays.
    EXPECT_EQ(layout->CellSize(), QPointF(100, 120));
    for (scene::SceneObject* cell : grid->Children()) {
        EXPECT_NEAR(cell->Size().y(), 120, 0.5);
    }
}

}  // namespace
}  // namespace varnholm
