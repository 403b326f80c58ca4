/*
 * Checks checkboxes and icon buttons in both directions: taps must reach the view model, and
 * values set on the view model must reach the widgets. Layout is checked through preferred widths,
 * sibling order and world rectangles. Several cases change two values in a row, because what
 * counts there is how the two work together.
 */
#include "tests/ui/support/ControlKitFixture.h"
#include "ui/controls/CheckboxControlViewModel.h"
#include "ui/controls/IconButtonControlViewModel.h"
#include "ui/styles/ButtonStylePresets.h"
#include "ui/styles/CheckboxStyle.h"

#include "platform/layout/LayoutElement.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/TextElement.h"
#include "platform/widgets/Toggle.h"

namespace varnholm {
namespace {

class CheckboxAndIconButtonTest : public testing::ControlKitFixture {
protected:
    CheckboxAndIconButtonTest() : ControlKitFixture(QStringLiteral(":/pictures/")) {}
};

TEST_F(CheckboxAndIconButtonTest, ATapTicksTheBoxAndCodeTicksTheToggle) {
    CheckboxStyle style;
    style.TextKey = QStringLiteral("Controls.Gallery.RememberMe");
    auto vm = std::make_shared<CheckboxControlViewModel>(style);
    scene::SceneObject* checkbox = Build(vm);
    ASSERT_NE(harness_.FindVisibleText(QStringLiteral("Remember me")), nullptr);
    scene::SceneObject* box = checkbox->Find(u"Box");
    harness_.Tap(*box);
    EXPECT_TRUE(vm->IsChecked.Value());
    harness_.Tap(*box);
    EXPECT_FALSE(vm->IsChecked.Value());

    // The other direction: the value is set in code and read back from the Toggle widget.
    vm->IsChecked.SetValue(true);
    harness_.Settle();
    EXPECT_TRUE(checkbox->GetComponent<widgets::Toggle>()->IsOn());
}

TEST_F(CheckboxAndIconButtonTest, AHiddenBoxLendsItsWidthAndTheLinkRunsWithItsAddress) {
    CheckboxStyle style;
    style.TextKey = QStringLiteral("Controls.Gallery.AcceptTerms");
    style.LinkTextKey = QStringLiteral("Controls.Gallery.TermsLink");
    style.LinkUri = QUrl(QStringLiteral("https://www.example.invalid/terms"));
    QUrl opened;
    // The address goes to a callback that stores it, so the test opens no browser.
    style.OnLinkClicked = [&](const QUrl& url) { opened = url; };
    auto vm = std::make_shared<CheckboxControlViewModel>(style);
    scene::SceneObject* checkbox = Build(vm);

    ASSERT_TRUE(harness_.TapText(QStringLiteral("terms of use")));
    EXPECT_EQ(opened, style.LinkUri);
    // The link lies inside the checkbox's text, but a tap on it must not tick the box.
    EXPECT_FALSE(vm->IsChecked.Value());

    // The box's layout element is read at two stages: 24 + 12 = 36 units while the box shows, and
    // 0 once it is hidden.
    auto* box = checkbox->Find(u"Box")->GetComponent<layout::LayoutElement>();
    // The style's 54 units end 12 units after the 24-unit box, so the text stays beside its box.
    EXPECT_EQ(box->PreferredWidth(), 36);
    // The gap is measured from the drawn border, not from the Box object, whose width includes the
    // 12 units of space.
    const double boxRight = checkbox->FindDescendant(QStringLiteral("Border"))->WorldRect().Right();
    const auto* text = harness_.FindVisibleText(QStringLiteral("I accept the"));
    ASSERT_TRUE(text);
    EXPECT_NEAR(text->WorldRect().x - boxRight, 12, 1);
    // Width and visibility are applied as a pair: one of them alone waits for the other.
    vm->HideCheckbox.SetValue(true);
    harness_.Settle();
    EXPECT_TRUE(checkbox->Find(u"Box")->IsSelfActive());
    vm->CheckboxWidth.SetValue(60);
    harness_.Settle();
    EXPECT_FALSE(checkbox->Find(u"Box")->IsSelfActive());
    EXPECT_EQ(box->PreferredWidth(), 0);
    // The 60 units go to the text area when the box is gone, so the row does not lose that width.
    EXPECT_EQ(checkbox->Find(u"TextArea")->GetComponent<layout::LayoutElement>()->PreferredWidth(), 60);
}

TEST_F(CheckboxAndIconButtonTest, AnIconButtonPlacesItsIconAndRunsItsAction) {
    int taps = 0;
    IconButtonStyle style;
    style.TextKey = QStringLiteral("Generic.Button.Next");
    style.IconPath = QStringLiteral("ui/icon-arrow-right");
    style.IconPosition = IconPosition::Right;
    style.OnClickAction = [&] { ++taps; };
    auto vm = std::make_shared<IconButtonControlViewModel>(style);
    scene::SceneObject* button = Build(vm);

    scene::SceneObject* icon = button->Find(u"Icon");
    scene::SceneObject* text = button->Find(u"Text");
    EXPECT_TRUE(icon->IsActiveInHierarchy());
    // The side of the icon comes from the sibling order: for Right the text comes first. The next
    // check confirms it in world coordinates.
    EXPECT_LT(text->SiblingIndex(), icon->SiblingIndex());
    EXPECT_LT(text->WorldRect().x, icon->WorldRect().x);
    ASSERT_TRUE(harness_.TapText(QStringLiteral("Next")));
    EXPECT_EQ(taps, 1);

    vm->IconPosition.SetValue(IconPosition::Left);
    // An empty path hides the icon, while its place in the order still follows the position, now
    // before the text.
    vm->IconPath.SetValue(QString());
    harness_.Settle();
    EXPECT_GT(text->SiblingIndex(), icon->SiblingIndex());
    EXPECT_FALSE(icon->IsSelfActive());

    // Of two paths asked for in one frame, only the later one decides.
    vm->IconPath.SetValue(QStringLiteral("ui/icon-eye"));
    // The later path has no icon, so the icon stays hidden even though the earlier path has one.
    vm->IconPath.SetValue(QStringLiteral("ui/no-such-icon"));
    harness_.Settle();
    EXPECT_FALSE(icon->IsSelfActive());

    // Disabled, the text fades with the icon and a tap does nothing; enabled again, it is solid.
    auto* label = text->GetComponent<widgets::TextElement>();
    // The solid alpha is read before disabling, since the faded value is a share of it: an alpha
    // of 1.0 becomes 0.4.
    const double solid = label->Color().alphaF();
    vm->IsEnabled.SetValue(false);
    harness_.Settle();
    EXPECT_NEAR(label->Color().alphaF(), solid * 0.4, 0.01);
    harness_.Tap(*button);
    // The count stays at 1 from the earlier tap, so the disabled button did not run its action.
    EXPECT_EQ(taps, 1);
    vm->IsEnabled.SetValue(true);
    harness_.Settle();
    EXPECT_DOUBLE_EQ(label->Color().alphaF(), solid);
}

}  // namespace
}  // namespace varnholm
