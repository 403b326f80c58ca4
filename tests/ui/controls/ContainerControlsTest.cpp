/*
 * Checks controls that hold other controls: a tuple, a scroll view, a button with side content,
 * and a list row. Most contents are small labels from one helper, and the tests look them up by
 * their visible text. The containers differ in how they treat a change: a scroll view replaces its
 * content, while a side content button keeps the parts it was first given.
 */
#include "tests/ui/support/ControlKitFixture.h"
#include "ui/controls/ButtonControlViewModel.h"
#include "ui/controls/ButtonListItemVM.h"
#include "ui/controls/LabelControlViewModel.h"
#include "ui/controls/ScrollViewControlViewModel.h"
#include "ui/controls/SideContentButtonVM.h"
#include "ui/controls/TupleVM.h"
#include "ui/styles/ButtonStylePresets.h"
#include "ui/styles/LabelStyle.h"

#include "platform/widgets/Picture.h"

namespace varnholm {
namespace {

class ContainerControlsTest : public testing::ControlKitFixture {
protected:
    ContainerControlsTest() : ControlKitFixture(QStringLiteral(":/pictures/")) {}

    // Centred, and as wide as its text. The tuple test needs both: a narrow label shows clearly at
    // which edge it was placed, and its centre alignment is what the tuple must override.
    static std::shared_ptr<LabelControlViewModel> Label(const QString& text) {
        LabelStyle style;
        style.Text = text;
        style.HorizontalAlignment = HorizontalAlignment::Center;
        style.HorizontalFitMode = FitMode::PreferredSize;
        return std::make_shared<LabelControlViewModel>(style);
    }
};

TEST_F(ContainerControlsTest, ATupleShowsItsControlsAtTheEdgesWhateverTheirAlignment) {
    auto vm = std::make_shared<TupleVM>(Label(QStringLiteral("Subtotal")), Label(QStringLiteral("24,90")));
    scene::SceneObject* tuple = Build(vm);
    scene::SceneObject* left = harness_.FindVisibleText(QStringLiteral("Subtotal"));
    scene::SceneObject* right = harness_.FindVisibleText(QStringLiteral("24,90"));
    // Stops the test here, because the pointers are dereferenced in the comparisons below.
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    EXPECT_NEAR(left->WorldRect().x, tuple->WorldRect().x, 0.5);
    // Right edges are compared as x + width. With a tuple at x 0 and 300 wide, a label 50 wide has
    // to start at 250.
    EXPECT_NEAR(right->WorldRect().x + right->WorldRect().width, tuple->WorldRect().x + tuple->WorldRect().width, 0.5);
}

TEST_F(ContainerControlsTest, ANewScrollContentReplacesTheOldOne) {
    auto vm = std::make_shared<ScrollViewControlViewModel>(Label(QStringLiteral("First")), false, true);
    Build(vm);
    EXPECT_NE(harness_.FindVisibleText(QStringLiteral("First")), nullptr);
    vm->Content.SetValue(Label(QStringLiteral("Second")));
    harness_.Settle();
    // The old label must be gone, not just joined by the new one, so its text may no longer be
    // found.
    EXPECT_EQ(harness_.FindVisibleText(QStringLiteral("First")), nullptr);
    EXPECT_NE(harness_.FindVisibleText(QStringLiteral("Second")), nullptr);
}

TEST_F(ContainerControlsTest, ASideContentButtonKeepsItsFirstParts) {
    auto first = std::make_shared<SideContentButtonVM>(
        std::make_shared<ButtonControlViewModel>(FooterButtonStyle(QStringLiteral("Generic.Button.Next"))),
        Label(QStringLiteral("2 guests")));
    scene::SceneObject* control = Build(first);
    // The first of two changes that must have no effect: a new side view model on the same button
    // view model.
    first->LeftRightVM.SetValue(Label(QStringLiteral("3 guests")));
    auto second = std::make_shared<SideContentButtonVM>(
        std::make_shared<ButtonControlViewModel>(FooterButtonStyle(QStringLiteral("Generic.Button.Back"))),
        Label(QStringLiteral("4 guests")));
    // The second change swaps the whole view model on the built control. The setter is untyped
    // because the control is found through its general interface.
    FindCustomControl(*control)->SetUntypedViewModel(second);
    harness_.Settle();
    // The first side text and the first button text are both still there, so neither change
    // replaced a part. The check for "4 guests" also rules out that the new label was added beside
    // the old one.
    EXPECT_NE(harness_.FindVisibleText(QStringLiteral("2 guests")), nullptr);
    EXPECT_NE(harness_.FindVisibleText(QStringLiteral("Next")), nullptr);
    EXPECT_EQ(harness_.FindVisibleText(QStringLiteral("4 guests")), nullptr);
}

TEST_F(ContainerControlsTest, AListRowShowsItsTextAndRunsItsAction) {
    int taps = 0;
    auto vm = std::make_shared<ButtonListItemVM>(
        QStringLiteral("Contact.ContactUs"), [&] { ++taps; }, false);
    scene::SceneObject* row = Build(vm);
    // The row was built with false as its last argument. The Arrow object still exists then, but
    // its picture is disabled.
    EXPECT_FALSE(row->Find(u"Arrow")->GetComponent<widgets::Picture>()->IsEnabled());
    harness_.Tap(*row);
    EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace varnholm
