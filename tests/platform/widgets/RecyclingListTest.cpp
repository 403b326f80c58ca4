#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/RecyclingList.h"
#include "platform/widgets/ScrollRect.h"
#include "platform/widgets/TextElement.h"
#include "tests/support/SceneHarness.h"

#include <gtest/gtest.h>

namespace varnholm::widgets {
namespace {

using scene::SceneObject;
using testing::SceneHarness;

/// Rows of five heights; each row object is named after the row it shows.
class Rows : public IRecyclingListDataSource {
public:
    explicit Rows(int count) : count_(count) {}
    static double Height(int index) { return 40 + (index % 5) * 20; }
    int GetNumberOfCells(RecyclingList&) override { return count_; }
    double GetCellViewSize(RecyclingList&, int dataIndex) override { return Height(dataIndex); }
    SceneObject* GetCellView(RecyclingList& list, int dataIndex, int) override {
        SceneObject* row = list.GetCellView(QStringLiteral("Row"));
        row->SetName(QStringLiteral("Row %1").arg(dataIndex));
        row->Find(QStringLiteral("Label"))
            ->GetComponent<TextElement>()
            ->SetText(QStringLiteral("Flight %1").arg(dataIndex));
        ++requests;
        return row;
    }
    int requests = 0;

private:
    int count_;
};

struct ListFixture {
    SceneObject* view;
    ScrollRect* scroll;
    RecyclingList* list;
};

ListFixture MakeList(SceneHarness& harness) {
    SceneObject* view = harness.NewObject(QStringLiteral("List"));
    view->FillParent();
    SceneObject* content = harness.NewObject(QStringLiteral("Content"), view);
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->SetContent(content);
    auto* list = view->AddComponent<RecyclingList>();
    return {view, scroll, list};
}

int FirstVisibleRow(const RecyclingList& list, const SceneObject& view) {
    const double top = view.WorldRect().Top();
    for (SceneObject* row : list.ActiveCellViews()) {
        const scene::CanvasRect rect = row->WorldRect();
        if (rect.Top() >= top - 0.01 && rect.y < top - 0.01) {
            return row->Name().mid(4).toInt();
        }
    }
    return -1;
}

TEST(RecyclingList, TwentyThousandRowsHoldOnlyAScreenfulOfObjects) {
    SceneHarness harness;
    Rows rows(20000);
    ListFixture fixture = MakeList(harness);
    fixture.list->SetDataSource(&rows);
    harness.RunFrames(1);
    const int screenful = int(667 / 40) + 3;
    EXPECT_LE(fixture.list->CellObjectCount(), screenful);
    EXPECT_EQ(FirstVisibleRow(*fixture.list, *fixture.view), 0);

    // Far down the list the same few objects show other rows, at the right places.
    fixture.list->JumpToDataIndex(15000);
    harness.RunFrames(1);
    EXPECT_EQ(FirstVisibleRow(*fixture.list, *fixture.view), 15000);
    SceneObject* row = harness.Root()->FindDescendant(QStringLiteral("Row 15000"));
    ASSERT_NE(row, nullptr);
    EXPECT_NEAR(row->WorldRect().Top(), fixture.view->WorldRect().Top(), 0.01);
    EXPECT_DOUBLE_EQ(row->Size().y(), Rows::Height(15000));
    EXPECT_EQ(row->Find(QStringLiteral("Label"))->GetComponent<TextElement>()->Text(), QStringLiteral("Flight 15000"));

    // Rows follow each other without gaps, whatever their heights.
    QList<SceneObject*> active = fixture.list->ActiveCellViews();
    for (int i = 1; i < active.size(); ++i) {
        EXPECT_NEAR(active[i]->WorldRect().Top(), active[i - 1]->WorldRect().y, 0.01);
    }

    // A flick, the wheel and the very end: still only a screenful.
    harness.Drag(*fixture.view, {0, 400}, 4);
    harness.Settle();
    EXPECT_GT(FirstVisibleRow(*fixture.list, *fixture.view), 15003);
    const double before = fixture.list->ScrollPosition();
    harness.Wheel(*fixture.view, -2);
    EXPECT_DOUBLE_EQ(fixture.list->ScrollPosition(), before + 80);
    fixture.list->JumpToDataIndex(19999);
    harness.RunFrames(1);
    SceneObject* last = harness.Root()->FindDescendant(QStringLiteral("Row 19999"));
    ASSERT_NE(last, nullptr);
    EXPECT_NEAR(last->WorldRect().y, fixture.view->WorldRect().y, 0.01);
    EXPECT_LE(fixture.list->CellObjectCount(), screenful + 2);
    EXPECT_LE(fixture.list->ActiveCellViews().size(), screenful);
}

TEST(RecyclingList, ReloadKeepsThePositionAndAnEmptyListShowsNothing) {
    SceneHarness harness;
    Rows rows(300);
    ListFixture fixture = MakeList(harness);
    fixture.list->SetDataSource(&rows);
    fixture.list->JumpToDataIndex(120);
    harness.RunFrames(1);
    const double position = fixture.list->ScrollPosition();
    const QList<SceneObject*> shown = fixture.list->ActiveCellViews();
    fixture.list->ReloadData();
    EXPECT_DOUBLE_EQ(fixture.list->ScrollPosition(), position);
    EXPECT_EQ(FirstVisibleRow(*fixture.list, *fixture.view), 120);
    // Each row comes back in the cell it had, so a row whose data is unchanged keeps its content.
    EXPECT_EQ(fixture.list->ActiveCellViews(), shown);

    Rows none(0);
    fixture.list->SetDataSource(&none);
    EXPECT_TRUE(fixture.list->ActiveCellViews().isEmpty());
    fixture.list->SetDataSource(nullptr);
}

// A polled list reloads whenever an answer comes: a finger already down on a row must still tap it.
TEST(RecyclingList, AReloadBetweenPressAndReleaseKeepsTheTap) {
    SceneHarness harness;
    Rows rows(30);
    ListFixture fixture = MakeList(harness);
    fixture.list->SetDataSource(&rows);
    harness.RunFrames(1);
    SceneObject* row = harness.Root()->FindDescendant(QStringLiteral("Row 2"));
    ASSERT_NE(row, nullptr);
    int clicks = 0;
    const rx::Disposable tapped =
        row->AddComponent<Button>()->Clicked().Subscribe([&clicks](const rx::Unit&) { ++clicks; });
    const QPointF point = harness.WindowPoint(*row);
    harness.Press(point);
    harness.RunFrames(1);
    fixture.list->ReloadData(true);
    harness.RunFrames(1);
    harness.Release(point);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(row->IsActiveInHierarchy());

    // Cells that a shorter list no longer needs are hidden all the same.
    Rows fewer(1);
    fixture.list->SetDataSource(&fewer);
    EXPECT_EQ(fixture.list->ActiveCellViews().size(), 1);
    EXPECT_FALSE(row->IsActiveInHierarchy());
    fixture.list->SetDataSource(nullptr);
}

TEST(RecyclingList, LoopingListWrapsAroundAndSnapsToTheRowUnderTheCentre) {
    SceneHarness harness;
    Rows rows(7);
    ListFixture fixture = MakeList(harness);
    fixture.view->FillParent({0, 0, 250, 250});  // a 167-unit wheel in the middle
    fixture.list->SetLoop(true);
    fixture.list->SetSnapping(true);
    fixture.list->SetDataSource(&rows);
    fixture.list->JumpToDataIndex(3, 0.5, 0.5);
    harness.RunFrames(1);
    EXPECT_EQ(fixture.list->DataIndexAtSnapPosition(), 3);

    // Drag down past the first row: the rows before it are the last ones, 6, 5, ...
    const double distance = Rows::Height(3) / 2 + Rows::Height(2) + Rows::Height(1) + Rows::Height(0) + 30;
    harness.Drag(*fixture.view, {0, -distance}, 6, false);
    harness.RunFrames(10);  // held still: the flick speed dies away
    harness.Release(harness.WindowPoint(*fixture.view) + QPointF(0, distance * harness.GetScene().ScaleFactor()));
    harness.Settle();
    EXPECT_EQ(fixture.list->DataIndexAtSnapPosition(), 6);
    // Snapped: the row's centre sits on the wheel's centre.
    SceneObject* centre = nullptr;
    for (SceneObject* row : fixture.list->ActiveCellViews()) {
        if (row->Name() == QStringLiteral("Row 6") && row->WorldRect().Contains(fixture.view->WorldRect().Center())) {
            centre = row;
        }
    }
    ASSERT_NE(centre, nullptr);
    EXPECT_NEAR(centre->WorldRect().Center().y(), fixture.view->WorldRect().Center().y(), 0.5);
    EXPECT_LE(fixture.list->CellObjectCount(), 8);
}

}  // namespace
}  // namespace varnholm::widgets
