/*
 * Drives a stack layout through its view model and checks the scene objects that result. A test
 * builds a StackLayoutViewModel with the fixture's Build, then edits the child collection, the
 * orientation or the spacing on the view model, never on the scene objects. Updates are not read
 * back at once: harness_.Settle() comes between a change and the checks that depend on it. The
 * pooling test also compares object addresses, since reuse of a control cannot be seen from the
 * texts alone.
 */
#include "tests/ui/support/ControlKitFixture.h"
#include "ui/controls/ButtonControlViewModel.h"
#include "ui/controls/LabelControlViewModel.h"
#include "ui/layout/StackLayoutControl.h"

#include "platform/widgets/TextElement.h"

namespace varnholm {
namespace {

class StackLayoutControlTest : public testing::ControlKitFixture {
protected:
    static std::shared_ptr<LabelControlViewModel> Label(const QString& text) {
        auto label = std::make_shared<LabelControlViewModel>(LabelStyle());
        label->Text().SetValue(text);
        return label;
    }

    // Skips inactive children because a pooled layout keeps removed controls in the scene,
    // switched off. What remains is the shown text in child order. The TextElement is used without
    // a null check, so call this only for layouts whose active children carry one themselves, as
    // labels do here.
    static QStringList Texts(scene::SceneObject* layout) {
        QStringList texts;
        for (scene::SceneObject* child : layout->Children()) {
            if (child->IsSelfActive()) {
                texts << child->GetComponent<widgets::TextElement>()->Text();
            }
        }
        return texts;
    }
};

TEST_F(StackLayoutControlTest, ChildrenFollowEveryChangeOfTheCollection) {
    auto layout = std::make_shared<StackLayoutViewModel>(std::vector<ViewModelPtr>{});
    scene::SceneObject* object = Build(layout);
    EXPECT_EQ(object->ChildCount(), 0);
    // The three inserts share one Settle, so the control has to apply several pending changes in
    // their order.
    layout->Children.Insert(0, Label(QStringLiteral("Lähdöt")));
    layout->Children.Add(Label(QStringLiteral("Saapuvat")));
    layout->Children.Add(Label(QStringLiteral("Omat lennot")));
    harness_.Settle();
    EXPECT_EQ(Texts(object), (QStringList{"Lähdöt", "Saapuvat", "Omat lennot"}));
    // From Lähdöt, Saapuvat, Omat lennot the move gives Omat lennot, Lähdöt, Saapuvat. Replacing
    // index 1 puts Kartta where Lähdöt was, and removing index 2 drops Saapuvat. Each index refers
    // to the list as the step before left it.
    layout->Children.Move(2, 0);
    layout->Children.Replace(1, Label(QStringLiteral("Kartta")));
    layout->Children.RemoveAt(2);
    harness_.Settle();
    EXPECT_EQ(Texts(object), (QStringList{"Omat lennot", "Kartta"}));
    EXPECT_GT(object->Size().y(), 20);  // the column grows with its children
    layout->Children.Reset({Label(QStringLiteral("Yksi"))});
    harness_.Settle();
    EXPECT_EQ(Texts(object), QStringList{"Yksi"});
}

TEST_F(StackLayoutControlTest, APooledLayoutReusesRemovedControls) {
    auto layout = std::make_shared<StackLayoutViewModel>(
        std::vector<ViewModelPtr>{Label(QStringLiteral("a")), Label(QStringLiteral("b")), Label(QStringLiteral("c"))});
    // Pooling is on before Build, so every replacement and removal below happens with it.
    layout->IsPooled.SetValue(true);
    scene::SceneObject* object = Build(layout);
    auto* control = object->GetComponent<StackLayoutControl>();
    scene::SceneObject* third = object->Child(2);
    layout->Children.Replace(2, Label(QStringLiteral("d")));
    harness_.Settle();
    EXPECT_EQ(object->Child(2), third);  // the replaced control serves the new child
    EXPECT_EQ(Texts(object), (QStringList{"a", "b", "d"}));

    scene::SceneObject* first = object->Child(0);
    // A removed control is not destroyed: it is deactivated and moved behind the active children,
    // which keeps the leading child indices in step with the collection.
    layout->Children.RemoveAt(0);
    harness_.Settle();
    EXPECT_FALSE(first->IsSelfActive());
    EXPECT_EQ(object->Child(object->ChildCount() - 1), first);
    EXPECT_EQ(control->PooledCount(), 1u);
    // The added label takes the waiting control, so the count falls from 1 to 0, and the control
    // must also move to the place of the new last child.
    layout->Children.Add(Label(QStringLiteral("e")));
    harness_.Settle();
    EXPECT_EQ(control->PooledCount(), 0u);
    EXPECT_EQ(Texts(object), (QStringList{"b", "d", "e"}));

    layout->Children.Clear();  // a reset empties the pool along with the children
    harness_.Settle();
    EXPECT_EQ(control->PooledCount(), 0u);
    EXPECT_EQ(object->ChildCount(), 0);
}

TEST_F(StackLayoutControlTest, OrientationSwitchesBetweenColumnAndRow) {
    auto layout = std::make_shared<StackLayoutViewModel>(
        std::vector<ViewModelPtr>{Label(QStringLiteral("a")), Label(QStringLiteral("b"))});
    scene::SceneObject* object = Build(layout);
    EXPECT_EQ(object->AnchorMin(), QPointF(0, 1));
    layout->Orientation.SetValue(StackLayoutOrientation::Horizontal);
    harness_.Settle();
    EXPECT_EQ(object->AnchorMin(), QPointF(0, 0));
    EXPECT_EQ(object->Pivot(), QPointF(0, 0.5));
    // Both layout groups stay on the object and only their enabled state changes. If both were
    // enabled, they would compete for the same children.
    EXPECT_TRUE(object->GetComponent<layout::HorizontalLayoutGroup>()->IsEnabled());
    EXPECT_FALSE(object->GetComponent<layout::VerticalLayoutGroup>()->IsEnabled());
}

TEST_F(StackLayoutControlTest, ARowInsideAColumnIsAsHighAsItsChildrenAndTheColumnSettles) {
    // A row spans its parent's height; inside a column that follows the row, both grew without end.
    auto row = std::make_shared<StackLayoutViewModel>(
        std::vector<ViewModelPtr>{
            std::make_shared<ButtonControlViewModel>(QStringLiteral("Generic.Button.Ok"), nullptr),
            std::make_shared<ButtonControlViewModel>(QStringLiteral("Generic.Button.Cancel"), nullptr)},
        StackLayoutOrientation::Horizontal);
    // This spacing runs along the row's width, so it must not appear in the height worked out
    // below.
    row->Spacing.SetValue(24);
    auto column = std::make_shared<StackLayoutViewModel>(
        std::vector<ViewModelPtr>{Label(QStringLiteral("Kysely")), row, Label(QStringLiteral("Ei kiitos"))});
    column->Spacing.SetValue(10);
    scene::SceneObject* object = Build(column);
    harness_.Settle();
    scene::SceneObject* rowObject = object->Child(1);
    // Starting from 0 lets the check after the loop catch a row with no buttons or with buttons of
    // no height, where the comparison of heights could pass as 0 against 0.
    double tallest = 0;
    for (scene::SceneObject* button : rowObject->Children()) {
        tallest = std::max(tallest, button->Size().y());
    }
    EXPECT_GT(tallest, 0);
    EXPECT_DOUBLE_EQ(rowObject->Size().y(), tallest);
    // Three children have two gaps of 10 between them. With heights of 20, 48 and 20, for example,
    // the column would be 20 + 10 + 48 + 10 + 20 = 108 high.
    const double expected = object->Child(0)->Size().y() + 10 + tallest + 10 + object->Child(2)->Size().y();
    EXPECT_DOUBLE_EQ(object->Size().y(), expected);
    // Still the same a while later: nothing keeps growing.
    harness_.Settle();
    EXPECT_DOUBLE_EQ(object->Size().y(), expected);
}

}  // namespace
}  // namespace varnholm
