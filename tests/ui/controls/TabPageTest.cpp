/*
 * Builds tab pages and checks that the selected tab is decided by where the pages come to rest,
 * whether a tap or a swipe set them moving. Tabs makes the view model, and Bar reads the position
 * of the highlight, which shows the selection in a row 375 wide. The pages move as frames run, so
 * a check made before Settle still sees the old selection.
 */
#include "tests/ui/support/ControlKitFixture.h"
#include "ui/controls/LabelControlViewModel.h"
#include "ui/controls/TabPageVM.h"
#include "ui/styles/LabelStyle.h"
#include "ui/styles/TabPageStyle.h"

#include "platform/widgets/Picture.h"
#include "platform/widgets/SnappingPager.h"

namespace varnholm {
namespace {

class TabPageTest : public testing::ControlKitFixture {
protected:
    TabPageTest() : ControlKitFixture(QStringLiteral(":/pictures/")) {}

    // There are three names, so count may be 0 to 3. The initial index counts from zero.
    static std::shared_ptr<TabPageVM> Tabs(int count, int initial = 0) {
        TabPageStyle style;
        style.InitialSelectedIndex = initial;
        const QStringList names = {QStringLiteral("Departures"), QStringLiteral("Arrivals"), QStringLiteral("Mine")};
        for (int i = 0; i < count; ++i) {
            LabelStyle page;
            page.Text = names[i] + QStringLiteral(" page");
            style.Tabs.push_back({std::make_shared<LabelControlViewModel>(page), names[i], std::nullopt, false});
        }
        return std::make_shared<TabPageVM>(style);
    }
    double Bar(scene::SceneObject* page) {
        return page->FindDescendant(u"SelectedTabHighLight")->AnchoredPosition().x();
    }
};

TEST_F(TabPageTest, TheSelectionFollowsThePagesNotTheTap) {
    auto vm = Tabs(3, 2);
    scene::SceneObject* page = Build(vm);
    // The initial page is the style's, once the pages are laid out.
    EXPECT_EQ(vm->ActiveTab.Value(), 2);
    // Three tabs share 375, so each is 125 wide and the bar for index 2 starts at 250.
    EXPECT_NEAR(Bar(page), 375.0 * 2 / 3, 0.5);
    EXPECT_NEAR(page->FindDescendant(u"SelectedTabHighLight")->Size().x(), 125, 0.5);

    ASSERT_TRUE(harness_.TapText(QStringLiteral("Arrivals")));
    EXPECT_EQ(vm->ActiveTab.Value(), 2);  // the pages have not moved yet
    harness_.Settle();
    EXPECT_EQ(vm->ActiveTab.Value(), 1);
    EXPECT_NEAR(Bar(page), 125, 0.5);
    EXPECT_TRUE(vm->TabVMs.Value()[1].ButtonVM->IsSelected.Value());
    EXPECT_FALSE(vm->TabVMs.Value()[2].ButtonVM->IsSelected.Value());

    // A swipe ends the same way as a tap.
    harness_.Drag(*page->FindDescendant(u"Pages"), {-200, 0});
    harness_.Settle();
    EXPECT_EQ(vm->ActiveTab.Value(), 2);
}

TEST_F(TabPageTest, OneTabIsAWholePageAndNoTabsShowNothing) {
    auto one = Tabs(1);
    scene::SceneObject* page = Build(one);
    EXPECT_EQ(one->ActiveTab.Value(), 0);
    EXPECT_NEAR(page->FindDescendant(u"SelectedTabHighLight")->Size().x(), 375, 0.5);
    one->HighlightTab(1, ColorName::AccentOrange);  // past the end: ignored

    auto none = Tabs(0);
    // An index left over from elsewhere, with no tabs to match it. Building the page has to bring
    // it back to 0.
    none->ActiveTab.SetValue(3);
    scene::SceneObject* empty = Build(none);
    EXPECT_EQ(none->ActiveTab.Value(), 0);
    EXPECT_EQ(empty->FindDescendant(u"TabRow")->ChildCount(), 0);
}

TEST_F(TabPageTest, AFlashedTabEndsInItsOwnColour) {
    auto vm = Tabs(2);
    scene::SceneObject* page = Build(vm);
    // This has to be the button of the first tab, since index 0 is the one flashed below. Its own
    // colour is read before the flash starts.
    auto* background = page->FindDescendant(u"TabButton")->GetComponent<widgets::Picture>();
    const QColor own = background->Color();
    vm->HighlightTab(0, ColorName::AccentOrange);
    // Eight frames in 0.4 s make 50 ms a frame, which lands in the middle of the flash.
    harness_.RunFrames(8);  // 0.4 s at the slow frame rate
    EXPECT_NE(background->Color(), own);
    harness_.Settle();
    // Another 20 frames, one second at that rate, show that the colour stays once the flash is
    // over.
    harness_.RunFrames(20);
    EXPECT_EQ(background->Color(), own);
}

}  // namespace
}  // namespace varnholm
