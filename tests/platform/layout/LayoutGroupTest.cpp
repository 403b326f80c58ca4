/*
 * Builds small scenes of a parent with a layout group and a few children, runs frames so that
 * layout happens, and compares the resulting canvas rectangles and sizes with numbers worked out
 * by hand. MakeParent fixes the parent at the canvas origin, MakeChildren turns specs into
 * children, and ExpectRect compares the outcome. Setters alone are not enough: positions are read
 * after RunFrames or Settle. In the expected rectangles y grows upwards, so the first child of a
 * column has the largest y.
 */
#include "platform/layout/GridLayoutGroup.h"
#include "platform/layout/LayoutElement.h"
#include "platform/layout/LayoutRebuilder.h"
#include "platform/layout/StackLayoutGroup.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/SceneHarness.h"

#include <gtest/gtest.h>

#include <vector>

namespace varnholm::layout {
namespace {

using scene::CanvasRect;
using scene::RectOffset;
using scene::SceneObject;
using testing::SceneHarness;

// Field order matters, because the cases fill this struct by position: {-1, 60, 20} is a preferred
// height of 60 and a minimum height of 20. A value of -1 marks one the case does not specify.
struct ChildSpec {
    double preferredWidth = -1;
    double preferredHeight = -1;
    double minHeight = -1;
    double flexibleWidth = -1;
    // Supplies the child's size along an axis the group does not control, as in the lower-right
    // column, where the children stay 50 wide.
    QPointF sizeDelta{50, 50};
    bool ignoreLayout = false;
};

// The tolerance of 0.01 lets the cases state thirds to three decimals, such as 103.333. The label
// names the case and child, since the checks run in loops.
void ExpectRect(const CanvasRect& actual, const CanvasRect& expected, const std::string& label) {
    EXPECT_NEAR(actual.x, expected.x, 0.01) << label;
    EXPECT_NEAR(actual.y, expected.y, 0.01) << label;
    EXPECT_NEAR(actual.width, expected.width, 0.01) << label;
    EXPECT_NEAR(actual.height, expected.height, 0.01) << label;
}

/// A parent of `size` at the canvas's lower-left corner with children made from `specs`.
std::vector<SceneObject*> MakeChildren(SceneHarness& harness, SceneObject* parent,
                                       const std::vector<ChildSpec>& specs) {
    // Kept in spec order, so index i here matches entry i of a case's children and expected
    // rectangles.
    std::vector<SceneObject*> children;
    for (const ChildSpec& spec : specs) {
        SceneObject* child = harness.NewObject(QStringLiteral("Child"), parent);
        child->SetSizeDelta(spec.sizeDelta);
        auto* element = child->AddComponent<LayoutElement>();
        element->SetPreferredWidth(spec.preferredWidth);
        element->SetPreferredHeight(spec.preferredHeight);
        element->SetMinHeight(spec.minHeight);
        element->SetFlexibleWidth(spec.flexibleWidth);
        element->SetIgnoreLayout(spec.ignoreLayout);
        children.push_back(child);
    }
    return children;
}

SceneObject* MakeParent(SceneHarness& harness, QPointF size) {
    SceneObject* parent = harness.NewObject(QStringLiteral("Parent"));
    // With both anchors on one point, the size delta is the parent's actual size. The zero pivot
    // puts its lower-left corner on that point, so a child's canvas rectangle can be worked out
    // from the parent's size alone.
    parent->SetAnchors({0, 0}, {0, 0});
    parent->SetPivot({0, 0});
    parent->SetSizeDelta(size);
    return parent;
}

TEST(StackLayout, RowsAndColumnsMatchHandComputedRectangles) {
    struct Case {
        std::string name;
        bool vertical;
        QPointF parentSize;
        // Given as left, right, top, bottom. In the first case the width is 300 - 10 - 20 = 270
        // and the first child's lower edge is 400 - 5 - 40 = 355; the second then sits at 355 - 10
        // - 60 = 285.
        RectOffset padding;
        double spacing;
        // For the lower-right case x is 300 - 20 - 50 = 230. The last child rests on the bottom
        // padding at 15, the one above it at 15 + 100 + 10 = 125, and the first at 125 + 60 + 10 =
        // 195.
        LayoutGroup::Alignment alignment;
        // In the row case 300 - 40 - 60 - 10 leaves 190 to share. Forced expansion gives the first
        // child a weight of 1 although it specifies none, against 2 for the second, so they grow
        // by 63.333 and 126.667 to 103.333 and 186.667.
        bool controlWidth, controlHeight, expandWidth, expandHeight;
        std::vector<ChildSpec> children;
        // Holds one rectangle per child, ignored ones included. In the centred case the two
        // counted children take 60 of 100, leaving 20 above and below, so they sit at 50 and 20 as
        // if the middle child were absent.
        std::vector<CanvasRect> expected;
    };
    // In the squeezed column the minimum heights add up to 40 and the preferred ones to 120. The
    // 100 available lies 60/80 of the way between them, so each child gets 20 + 0.75 * 40 = 50.
    const std::vector<Case> cases = {
        {"column, padded, stretched across",
         true,
         {300, 400},
         {10, 20, 5, 15},
         10,
         LayoutGroup::UpperLeft,
         true,
         true,
         true,
         false,
         {{50, 40}, {50, 60}, {50, 100}},
         {{10, 355, 270, 40}, {10, 285, 270, 60}, {10, 175, 270, 100}}},
        {"column, own widths, lower right",
         true,
         {300, 400},
         {10, 20, 5, 15},
         10,
         LayoutGroup::LowerRight,
         false,
         true,
         false,
         false,
         {{50, 40}, {50, 60}, {50, 100}},
         {{230, 195, 50, 40}, {230, 125, 50, 60}, {230, 15, 50, 100}}},
        {"row, free space shared by flexible weight",
         false,
         {300, 100},
         {},
         10,
         LayoutGroup::UpperLeft,
         true,
         true,
         true,
         true,
         {{40, -1, -1, -1}, {60, -1, -1, 2}},
         {{0, 0, 103.333, 100}, {113.333, 0, 186.667, 100}}},
        {"column squeezed between minimum and preferred",
         true,
         {300, 100},
         {},
         0,
         LayoutGroup::UpperLeft,
         true,
         true,
         true,
         false,
         {{-1, 60, 20}, {-1, 60, 20}},
         {{0, 50, 300, 50}, {0, 0, 300, 50}}},
        {"column, middle child ignored, centred",
         true,
         {200, 100},
         {},
         0,
         LayoutGroup::MiddleCenter,
         false,
         true,
         false,
         false,
         {{-1, 30}, {-1, 30, -1, -1, {50, 50}, true}, {-1, 30}},
         {{75, 50, 50, 30}, {0, 0, 50, 50}, {75, 20, 50, 30}}},
    };
    for (const Case& c : cases) {
        SceneHarness harness;
        SceneObject* parent = MakeParent(harness, c.parentSize);
        // The two branches yield different pointer types, so one is cast to the common base for
        // the conditional to compile.
        HorizontalOrVerticalLayoutGroup* group =
            c.vertical ? static_cast<HorizontalOrVerticalLayoutGroup*>(parent->AddComponent<VerticalLayoutGroup>())
                       : parent->AddComponent<HorizontalLayoutGroup>();
        group->SetPadding(c.padding);
        group->SetSpacing(c.spacing);
        group->SetChildAlignment(c.alignment);
        group->SetChildControlWidth(c.controlWidth);
        group->SetChildControlHeight(c.controlHeight);
        group->SetChildForceExpandWidth(c.expandWidth);
        group->SetChildForceExpandHeight(c.expandHeight);
        const auto children = MakeChildren(harness, parent, c.children);
        // The ignored child keeps its own place: pin it to the lower-left corner.
        for (std::size_t i = 0; i < c.children.size(); ++i) {
            if (c.children[i].ignoreLayout) {
                // With coincident anchors and a zero pivot, its default size delta of 50 by 50
                // yields {0, 0, 50, 50}, a place the group must leave alone.
                children[i]->SetAnchors({0, 0}, {0, 0});
                children[i]->SetPivot({0, 0});
            }
        }
        harness.RunFrames(1);
        for (std::size_t i = 0; i < children.size(); ++i) {
            ExpectRect(children[i]->Rect(), c.expected[i], c.name + " child " + std::to_string(i));
        }
    }
}

TEST(StackLayout, FitterSizesToChildrenAndInactiveChildrenDoNotCount) {
    SceneHarness harness;
    SceneObject* column = MakeParent(harness, {200, 10});
    auto* group = column->AddComponent<VerticalLayoutGroup>();
    group->SetPadding({0, 0, 5, 15});
    group->SetSpacing(10);
    // Heights now come from the size deltas 40, 60 and 100, as the specs below give no preferred
    // height.
    group->SetChildControlHeight(false);
    column->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::PreferredSize);
    const auto children = MakeChildren(
        harness, column, {{-1, -1, -1, -1, {50, 40}}, {-1, -1, -1, -1, {50, 60}}, {-1, -1, -1, -1, {50, 100}}});
    harness.RunFrames(1);
    // 40 + 60 + 100 of children, two gaps of 10 and 5 + 15 of padding replace the initial height
    // of 10.
    EXPECT_DOUBLE_EQ(column->Size().y(), 240);

    children[1]->SetActive(false);
    harness.RunFrames(1);
    // The inactive child takes its 60 and one gap of 10 with it: 240 - 70 = 170.
    EXPECT_DOUBLE_EQ(column->Size().y(), 170);

    SceneObject* row = MakeParent(harness, {10, 50});
    auto* rowGroup = row->AddComponent<HorizontalLayoutGroup>();
    rowGroup->SetSpacing(10);
    row->AddComponent<ContentSizeFitter>()->SetHorizontalFit(ContentSizeFitter::PreferredSize);
    MakeChildren(harness, row, {{40}, {60}});
    harness.RunFrames(1);
    EXPECT_DOUBLE_EQ(row->Size().x(), 110);
}

TEST(StackLayout, ChangesAreLaidOutOnceAFrameAndAStillLayoutCostsNothing) {
    SceneHarness harness;
    SceneObject* column = MakeParent(harness, {200, 300});
    auto* group = column->AddComponent<VerticalLayoutGroup>();
    group->SetChildForceExpandHeight(false);
    const auto children = MakeChildren(harness, column, {{-1, 30}, {-1, 30}, {-1, 30}});
    harness.Settle();
    const LayoutRebuilder& rebuilder = harness.GetScene().Layout();
    // Read after settling, so the rebuilds of the initial layout are not counted.
    const int before = rebuilder.RebuildCount();
    group->SetSpacing(4);
    children[0]->GetComponent<LayoutElement>()->SetPreferredHeight(50);
    children[2]->SetActive(false);
    harness.RunFrames(1);
    // Three separate changes, to the group, to an element and to a child's active state, must
    // share one rebuild.
    EXPECT_EQ(rebuilder.RebuildCount(), before + 1);
    // The first child now takes 50 and the gap 4, so the second one's top is at 246 and its lower
    // edge at 216.
    ExpectRect(children[1]->Rect(), {0, 300 - 54 - 30, 200, 30}, "second child after changes");
    harness.Settle();
    const int settled = rebuilder.RebuildCount();
    harness.RunFrames(10);
    EXPECT_EQ(rebuilder.RebuildCount(), settled);
}

TEST(GridLayout, CellsFillFromTheStartCorner) {
    struct Case {
        std::string name;
        GridLayoutGroup::Constraint constraint;
        // Has no effect on the flexible case: the count is 2, yet three columns are expected,
        // because 3 * 100 + 2 * 10 exactly fills the width of 320.
        int count;
        GridLayoutGroup::Corner corner;
        int children;
        std::vector<CanvasRect> expected;
    };
    // From the lower right, filling runs leftwards and then upwards, but the two-column block
    // itself stays at the parent's upper left. It covers x from 0 to 210 and y from 95 to 200, so
    // the first cell is at {110, 95}.
    const std::vector<Case> cases = {
        {"flexible, from upper left",
         GridLayoutGroup::Flexible,
         2,
         GridLayoutGroup::UpperLeftCorner,
         5,
         {{0, 150, 100, 50}, {110, 150, 100, 50}, {220, 150, 100, 50}, {0, 95, 100, 50}, {110, 95, 100, 50}}},
        {"two columns, from lower right",
         GridLayoutGroup::FixedColumnCount,
         2,
         GridLayoutGroup::LowerRightCorner,
         3,
         {{110, 95, 100, 50}, {0, 95, 100, 50}, {110, 150, 100, 50}}},
    };
    for (const Case& c : cases) {
        SceneHarness harness;
        SceneObject* parent = MakeParent(harness, {320, 200});
        auto* grid = parent->AddComponent<GridLayoutGroup>();
        grid->SetCellSize({100, 50});
        grid->SetSpacing({10, 5});
        grid->SetConstraint(c.constraint);
        grid->SetConstraintCount(c.count);
        grid->SetStartCorner(c.corner);
        const auto children = MakeChildren(harness, parent, std::vector<ChildSpec>(std::size_t(c.children)));
        harness.RunFrames(1);
        for (std::size_t i = 0; i < children.size(); ++i) {
            ExpectRect(children[i]->Rect(), c.expected[i], c.name + " cell " + std::to_string(i));
        }
        // Five children in three columns and three in two both make two rows: 50 + 5 + 50 = 105.
        EXPECT_DOUBLE_EQ(grid->PreferredHeight(), 105);
    }
}

}  // namespace
}  // namespace varnholm::layout
