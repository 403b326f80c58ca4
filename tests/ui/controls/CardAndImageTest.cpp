/*
 * Checks cards and images through their view models. For cards, taps on the content's text must
 * select the card and run its click action, and the card's height must follow its content. For
 * images, the picture must follow the path set last, or show a plain colour without a sprite.
 * Values set from code need a settle before the widgets are read.
 */
#include "tests/ui/support/ControlKitFixture.h"
#include "ui/controls/CardVM.h"
#include "ui/controls/ImageControlViewModel.h"
#include "ui/controls/LabelControlViewModel.h"
#include "ui/styles/CardStyle.h"
#include "ui/styles/ColorDefinitions.h"
#include "ui/styles/ImageStyle.h"
#include "ui/styles/LabelStyle.h"

#include "platform/layout/LayoutElement.h"
#include "platform/widgets/Picture.h"

namespace varnholm {
namespace {

class CardAndImageTest : public testing::ControlKitFixture {
protected:
    CardAndImageTest() : ControlKitFixture(QStringLiteral(":/pictures/")) {}

    // The click action keeps a reference to `clicks`, so the caller's counter must outlive the
    // card. Tests can still change the returned view model before building it.
    std::shared_ptr<CardVM> SelectableCard(int& clicks) {
        LabelStyle text;
        text.Text = QStringLiteral("Premium parking P1");
        CardStyle style;
        style.Content = std::make_shared<LabelControlViewModel>(text);
        style.IsSelectionEnabled = true;
        style.CardClicked = [&clicks] { ++clicks; };
        return std::make_shared<CardVM>(style);
    }
};

TEST_F(CardAndImageTest, ASelectedCardIgnoresTapsUntilCodeClearsIt) {
    int clicks = 0;
    auto vm = SelectableCard(clicks);
    scene::SceneObject* card = Build(vm);
    EXPECT_TRUE(card->Find(u"Selection/SelectionBorder")->IsSelfActive());

    ASSERT_TRUE(harness_.TapText(QStringLiteral("Premium parking P1")));
    EXPECT_TRUE(vm->IsSelected.Value());
    EXPECT_EQ(clicks, 1);
    // The second tap must neither clear the selection nor count: a selected card can only be
    // cleared from code.
    harness_.TapText(QStringLiteral("Premium parking P1"));
    EXPECT_TRUE(vm->IsSelected.Value());
    EXPECT_EQ(clicks, 1);

    // Cleared from code, the card counts it like a tap and can be tapped again.
    vm->IsSelected.SetValue(false);
    harness_.Settle();
    // Clearing the selection ran the click action too, so the count goes from 1 to 2 without a
    // tap.
    EXPECT_EQ(clicks, 2);
    harness_.TapText(QStringLiteral("Premium parking P1"));
    EXPECT_TRUE(vm->IsSelected.Value());
    EXPECT_EQ(clicks, 3);

    // Switching selection off also clears a selected card and hides its border.
    vm->IsSelectionEnabled.SetValue(false);
    harness_.Settle();
    EXPECT_FALSE(vm->IsSelected.Value());
    EXPECT_FALSE(card->Find(u"Selection/SelectionBorder")->IsSelfActive());
}

TEST_F(CardAndImageTest, AnUnclickableCardRunsNothing) {
    int clicks = 0;
    auto vm = SelectableCard(clicks);
    // Selection stays enabled here, so this shows that IsClickable alone blocks both the action
    // and the selection.
    vm->IsClickable.SetValue(false);
    Build(vm);
    harness_.TapText(QStringLiteral("Premium parking P1"));
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(vm->IsSelected.Value());
}

TEST_F(CardAndImageTest, ACardGrowsWithItsContent) {
    ImageStyle block;
    block.IsSimpleColor = true;
    block.PreferredWidth = 100;
    block.PreferredHeight = 40;
    auto content = std::make_shared<ImageControlViewModel>(block);
    CardStyle style;
    style.Content = content;
    style.ExpandWidth = false;
    scene::SceneObject* card = Build(std::make_shared<CardVM>(style));
    auto* element = card->GetComponent<layout::LayoutElement>();
    const double before = element->PreferredHeight();
    // At least 40, not exactly 40, because the card may add space of its own around the content.
    EXPECT_GE(before, 40);
    content->PreferredHeight.SetValue(80);
    harness_.Settle();
    // The content grew by 80 - 40 = 40, and the card must grow by the same amount; its own share
    // stays constant.
    EXPECT_NEAR(element->PreferredHeight(), before + 40, 0.5);
}

TEST_F(CardAndImageTest, AnImageShowsTheLatestPathOrItsPlainColour) {
    ImageStyle style;
    style.ImagePath = QStringLiteral("ui/icon-info");
    style.PreferredWidth = 32;
    style.PreferredHeight = 24;
    style.ImageColor = ColorName::AccentOrange;
    auto vm = std::make_shared<ImageControlViewModel>(style);
    scene::SceneObject* image = Build(vm);
    auto* picture = image->Find(u"Image")->GetComponent<widgets::Picture>();
    EXPECT_TRUE(picture->HasSprite());
    EXPECT_EQ(image->Size(), QPointF(32, 24));
    EXPECT_EQ(picture->Color(), ColorDefinitions::Instance().GetColor(ColorName::AccentOrange));

    // A late answer for an earlier path never replaces the picture of the current one.
    vm->ImagePath.SetValue(QStringLiteral("ui/icon-eye"));
    // Both paths are set without a settle between them. The second has no picture, so the object
    // must end up hidden; if the first path's icon were applied late, it would be visible.
    vm->ImagePath.SetValue(QStringLiteral("ui/no-such-picture"));
    harness_.Settle();
    EXPECT_FALSE(picture->Object()->IsSelfActive());

    // No path at all hides the picture object, just as a path without a picture does.
    vm->ImagePath.SetValue(std::nullopt);
    harness_.Settle();
    EXPECT_FALSE(picture->Object()->IsSelfActive());

    vm->ImagePath.SetValue(QStringLiteral("ui/icon-eye"));
    // The plain colour wins over a path that does have a picture: the object is active but has no
    // sprite.
    vm->IsSimpleColor.SetValue(true);
    harness_.Settle();
    EXPECT_TRUE(picture->Object()->IsSelfActive());
    EXPECT_FALSE(picture->HasSprite());
}

}  // namespace
}  // namespace varnholm
