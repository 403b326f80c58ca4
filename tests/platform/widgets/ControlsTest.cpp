/*
 * Builds small scenes of buttons, toggles, scroll views, pagers and dropdowns, and drives them
 * with simulated presses, taps and drags. The harness turns a scene object into a window point,
 * sends the input there and runs frames, so layout, hit testing and fades take part as they would
 * on screen. A test subscribes to a control's events, acts, lets frames run or the motion settle,
 * then compares what was recorded with the control's state. Frames matter: positions are used
 * after a first frame, and colours are compared after a fade has had time to end.
 */
#include "platform/layout/LayoutElement.h"
#include "platform/layout/StackLayoutGroup.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Dropdown.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/ScrollRect.h"
#include "platform/widgets/Scrollbar.h"
#include "platform/widgets/SnappingPager.h"
#include "platform/widgets/Toggle.h"
#include "tests/support/SceneHarness.h"

#include <gtest/gtest.h>

#include <QPointer>

namespace varnholm::widgets {
namespace {

using scene::SceneObject;
using testing::SceneHarness;

// The click count lives here and not in the scene, so it can still be read after the button has
// been destroyed.
struct ButtonFixture {
    SceneObject* object;
    Picture* background;
    Button* button;
    int clicks = 0;
    rx::Disposable subscription;
};

// Returns the fixture on the heap because the click handler keeps its raw address. Moving the
// unique_ptr leaves that address as it is; returning the struct by value could leave the handler
// counting into a dead object.
std::unique_ptr<ButtonFixture> MakeButton(SceneHarness& harness, SceneObject* parent, QPointF position) {
    auto fixture = std::make_unique<ButtonFixture>();
    fixture->object = harness.NewObject(QStringLiteral("Button"), parent);
    fixture->object->SetAnchoredPosition(position);
    fixture->object->SetSizeDelta({120, 44});
    fixture->background = fixture->object->AddComponent<Picture>();
    fixture->button = fixture->object->AddComponent<Button>();
    fixture->button->SetTargetGraphic(fixture->background);
    ColorBlock colors;
    colors.normal = QColor(0, 116, 242);
    colors.pressed = QColor(0, 80, 180);
    colors.disabled = QColor(150, 150, 150);
    // A change of state fades over this time, which is why tests run several frames before they
    // compare colours.
    colors.fadeDuration = 0.1;
    fixture->button->SetColors(colors);
    fixture->subscription =
        fixture->button->Clicked().Subscribe([raw = fixture.get()](const rx::Unit&) { ++raw->clicks; });
    return fixture;
}

TEST(Button, StatesShowTheirColoursAndOnlyAnInteractableButtonTaps) {
    SceneHarness harness;
    auto fixture = MakeButton(harness, nullptr, {0, 0});
    fixture->button->SetInteractable(false);
    // As a control does when it binds a disabled button: show the state at once, without a fade.
    fixture->button->ApplyStateInstantly();
    EXPECT_EQ(fixture->background->DrawnColor(), QColor(150, 150, 150));
    // A disabled button must not count the tap. Enabling it afterwards must not deliver it late
    // either: the count is 1 after the next full press and release.
    harness.Tap(*fixture->object);
    EXPECT_EQ(fixture->clicks, 0);

    fixture->button->SetInteractable(true);
    harness.RunFrames(4);
    EXPECT_EQ(fixture->background->DrawnColor(), QColor(0, 116, 242));
    harness.Press(harness.WindowPoint(*fixture->object));
    harness.RunFrames(4);
    EXPECT_EQ(fixture->button->CurrentState(), Selectable::State::Pressed);
    EXPECT_EQ(fixture->background->DrawnColor(), QColor(0, 80, 180));
    harness.Release(harness.WindowPoint(*fixture->object));
    harness.RunFrames(4);
    EXPECT_EQ(fixture->background->DrawnColor(), QColor(0, 116, 242));
    EXPECT_EQ(fixture->clicks, 1);

    // Released away from the button: no tap.
    harness.Press(harness.WindowPoint(*fixture->object));
    harness.Release(harness.WindowPoint(*fixture->object, {0.5, 3}));
    EXPECT_EQ(fixture->clicks, 1);
}

TEST(Button, CanvasGroupHoldsControlsBackOrLetsTapsThrough) {
    SceneHarness harness;
    auto below = MakeButton(harness, nullptr, {0, 0});
    SceneObject* panel = harness.NewObject(QStringLiteral("Panel"));
    panel->SetSizeDelta({200, 100});
    auto* group = panel->AddComponent<scene::CanvasGroup>();
    // Lies exactly over the first button, so the two counters show which of them a tap reaches.
    auto above = MakeButton(harness, panel, {0, 0});
    harness.RunFrames(1);

    // Not interactable still blocks: the upper button ignores the tap, and the lower one must not
    // get it.
    group->SetInteractable(false);
    harness.Tap(*above->object);
    EXPECT_EQ(above->clicks, 0);
    EXPECT_EQ(below->clicks, 0);
    group->SetInteractable(true);
    // Without blocking, the tap passes through the panel and its button to the one below.
    group->SetBlocksRaycasts(false);
    harness.Tap(*above->object);
    EXPECT_EQ(above->clicks, 0);
    EXPECT_EQ(below->clicks, 1);
    group->SetBlocksRaycasts(true);
    // Fading the panel changes only how it looks; its button must still take taps.
    group->SetAlpha(0.5);
    EXPECT_DOUBLE_EQ(panel->opacity(), 0.5);
    harness.Tap(*above->object);
    EXPECT_EQ(above->clicks, 1);
}

TEST(Button, TapThatDestroysItsScreenAndADragThatScrollsInstead) {
    SceneHarness harness;
    SceneObject* screen = harness.NewObject(QStringLiteral("Screen"));
    screen->FillParent();
    auto fixture = MakeButton(harness, screen, {0, 0});
    QPointer<SceneObject> screenGuard(screen);
    // Destroys the button's whole screen from inside the button's own click event, so the tap has
    // to finish while its target is being taken down.
    rx::Disposable pop = fixture->button->Clicked().Subscribe([screen](const rx::Unit&) { screen->Destroy(); });
    harness.RunFrames(1);
    harness.Tap(*fixture->object);
    EXPECT_EQ(fixture->clicks, 1);
    harness.RunFrames(1);
    // QPointer turns null once the object is deleted, so this proves the screen is really gone and
    // not just hidden.
    EXPECT_FALSE(screenGuard);
    // Both subscriptions outlive the button they listened to, and disposing them now must do no
    // harm.
    pop.Dispose();
    fixture->subscription.Dispose();

    // A button inside a scroll view: dragging over it scrolls and does not tap.
    SceneObject* view = harness.NewObject(QStringLiteral("Scroll"));
    view->FillParent();
    SceneObject* content = harness.NewObject(QStringLiteral("Content"), view);
    // Anchored to the top edge with the pivot at its own top, the content is as wide as the view
    // and 2000 high. Its anchored y is then the distance scrolled: 0 at the top, growing as the
    // content moves up.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5, 1});
    content->SetSizeDelta({0, 2000});
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    SceneObject* bar = harness.NewObject(QStringLiteral("Bar"), view);
    auto* scrollbar = bar->AddComponent<Scrollbar>();
    scrollbar->SetHandle(harness.NewObject(QStringLiteral("Handle"), bar));
    scroll->SetVerticalScrollbar(scrollbar);
    auto inside = MakeButton(harness, content, {0, 0});
    inside->object->SetAnchors({0.5, 1}, {0.5, 1});
    inside->object->SetAnchoredPosition({0, -300});
    harness.RunFrames(1);
    harness.Drag(*inside->object, {0, 150});
    harness.Settle();
    EXPECT_EQ(inside->clicks, 0);
    EXPECT_GT(content->AnchoredPosition().y(), 140);
    // The view is 667 high, so the handle covers 667 / 2000, about a third. The value is the
    // scrolled distance over the 1333 units that can be scrolled: at y = 150 it would be about
    // 0.11.
    EXPECT_NEAR(scrollbar->Size(), 667.0 / 2000, 0.001);
    EXPECT_NEAR(scrollbar->Value(), content->AnchoredPosition().y() / (2000 - 667), 0.001);
    // The press began on the button, so the drag that takes over must also end its pressed look.
    EXPECT_NE(inside->button->CurrentState(), Selectable::State::Pressed);
}

TEST(Toggle, GroupKeepsOneOn) {
    SceneHarness harness;
    SceneObject* holder = harness.NewObject(QStringLiteral("Choices"));
    auto* group = holder->AddComponent<ToggleGroup>();
    QList<Toggle*> toggles;
    QList<SceneObject*> objects;
    for (int i = 0; i < 3; ++i) {
        SceneObject* object = harness.NewObject(QStringLiteral("Choice %1").arg(i), holder);
        // Rows are 50 apart and 40 high, so they don't overlap and a tap hits just one toggle.
        object->SetAnchoredPosition({0, -50.0 * i});
        object->SetSizeDelta({100, 40});
        SceneObject* checkObject = harness.NewObject(QStringLiteral("Check"), object);
        checkObject->FillParent();
        auto* check = checkObject->AddComponent<Picture>();
        auto* toggle = object->AddComponent<Toggle>();
        toggle->SetGraphic(check);
        toggle->SetGroup(group);
        toggles.append(toggle);
        objects.append(object);
    }
    toggles[0]->SetIsOn(true);
    QList<bool> changes;
    // Watches only the second toggle, and from before its first tap, so the list holds each change
    // it reports.
    rx::Disposable watch = toggles[1]->ValueChanged().Subscribe([&changes](const bool& on) { changes.append(on); });
    harness.RunFrames(1);
    harness.Tap(*objects[1]);
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_TRUE(toggles[1]->IsOn());
    // A tap on the toggle that is already on would turn the whole group off. The group refuses,
    // and no change is reported: the list still holds a single true.
    harness.Tap(*objects[1]);
    EXPECT_TRUE(toggles[1]->IsOn()) << "the last one on stays on";
    EXPECT_EQ(changes, QList<bool>({true}));
    harness.RunFrames(4);
    // The check mark is shown and hidden through its alpha, after a few frames for the fade.
    EXPECT_EQ(toggles[0]->GetGraphic()->DrawnColor().alpha(), 0);
    EXPECT_EQ(toggles[1]->GetGraphic()->DrawnColor().alpha(), 255);
}

TEST(SnappingPager, SwipesAndButtonsTurnPagesAndTheLastNextSubmits) {
    SceneHarness harness;
    SceneObject* view = harness.NewObject(QStringLiteral("Pager"));
    view->FillParent({0, 0, 0, 100});
    SceneObject* content = harness.NewObject(QStringLiteral("Pages"), view);
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->SetContent(content);
    for (int i = 0; i < 3; ++i) {
        harness.NewObject(QStringLiteral("Page %1").arg(i), content)->AddComponent<Picture>();
    }
    auto* pager = view->AddComponent<SnappingPager>();
    auto next = MakeButton(harness, nullptr, {100, -290});
    pager->SetNextButton(next->button);
    QList<int> pages;
    rx::Disposable watch = pager->PageChanged().Subscribe([&pages](const int& page) { pages.append(page); });
    harness.RunFrames(1);
    EXPECT_EQ(pager->PageCount(), 3);
    // Each page is as wide as the view, 375 units, so the second begins at 375 and page n is shown
    // with the content at -375 * n.
    EXPECT_DOUBLE_EQ(content->Child(1)->Rect().x, 375);

    // A swipe of 120 units is less than half a page, yet it must turn one and then settle exactly
    // on it.
    harness.Drag(*view, {-120, 0}, 3);
    harness.Settle();
    EXPECT_EQ(pager->CurrentPage(), 1);
    EXPECT_NEAR(content->AnchoredPosition().x(), -375, 0.01);
    harness.Tap(*next->object);
    harness.Settle();
    // Only real changes are reported, one for the swipe and one for the button; the first page, 0,
    // is not in the list.
    EXPECT_EQ(pages, QList<int>({1, 2}));
    EXPECT_FALSE(next->button->IsInteractableSelf()) << "nothing to submit to yet";

    pager->SetSubmitAfterLastPage(true);
    int submits = 0;
    rx::Disposable submit = pager->Submitted().Subscribe([&submits](const rx::Unit&) { ++submits; });
    // Brings the next button, disabled on the last page until now, in line with the new setting.
    pager->UpdateButtons();
    EXPECT_TRUE(next->button->IsInteractableSelf());
    // On the last page the same button submits once instead of turning.
    harness.Tap(*next->object);
    EXPECT_EQ(submits, 1);
    // Beyond the three pages: the pager must stay on the last, index 2.
    pager->ChangePage(7);
    EXPECT_EQ(pager->CurrentPage(), 2);
}

TEST(Dropdown, TapOpensTheListAboveAllAndARowChooses) {
    SceneHarness harness;
    SceneObject* object = harness.NewObject(QStringLiteral("Terminal"));
    object->SetAnchoredPosition({0, 100});
    object->SetSizeDelta({200, 44});
    object->AddComponent<Picture>();
    SceneObject* captionObject = harness.NewObject(QStringLiteral("Caption"), object);
    captionObject->FillParent();
    auto* caption = captionObject->AddComponent<TextElement>();
    SceneObject* list = harness.NewObject(QStringLiteral("List"), object);
    // Hangs the list from the bottom edge of the control: the anchors give it the control's width,
    // and the pivot at its top makes it grow downwards.
    list->SetAnchors({0, 0}, {1, 0});
    list->SetPivot({0.5, 1});
    // Room for three rows of 44 units.
    list->SetSizeDelta({0, 132});
    auto* column = list->AddComponent<layout::VerticalLayoutGroup>();
    column->SetChildForceExpandHeight(false);
    column->SetChildControlHeight(false);  // rows keep the template's 44 units
    auto* dropdown = object->AddComponent<Dropdown>();
    dropdown->SetCaption(caption);
    dropdown->SetList(list);
    dropdown->SetItemTemplate(QStringLiteral("DropdownItem"));
    dropdown->SetOptions(
        {{QStringLiteral("Terminal 1"), QStringLiteral("T1")}, {QStringLiteral("Terminal 2"), QStringLiteral("T2")}});
    QList<int> values;
    rx::Disposable watch = dropdown->ValueChanged().Subscribe([&values](const int& value) { values.append(value); });
    harness.RunFrames(1);
    // The first option is shown without any choice being made.
    EXPECT_EQ(caption->Text(), QStringLiteral("Terminal 1"));

    harness.Tap(*object);
    harness.RunFrames(1);
    ASSERT_TRUE(dropdown->IsExpanded());
    // Rows are named by their index from 0, so this is the second option, "Terminal 2".
    SceneObject* second = harness.Root()->FindDescendant(QStringLiteral("Item 1"));
    ASSERT_NE(second, nullptr);
    // While open, the list is a child of the scene's root, so that it lies above everything else.
    // Closing must give it back to the control and remove its rows.
    EXPECT_EQ(list->Parent(), harness.Root());
    harness.Tap(*second);
    harness.RunFrames(1);
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(values, QList<int>({1}));
    EXPECT_EQ(caption->Text(), QStringLiteral("Terminal 2"));
    EXPECT_EQ(list->Parent(), object);
    EXPECT_EQ(harness.Root()->FindDescendant(QStringLiteral("Item 1")), nullptr);

    // A tap outside closes the list and changes nothing.
    harness.Tap(*object);
    harness.RunFrames(1);
    ASSERT_TRUE(dropdown->IsExpanded());
    // A point in the window's corner, away from both the control and its open list.
    harness.Press(QPointF(10, 10));
    harness.Release(QPointF(10, 10));
    harness.RunFrames(1);
    EXPECT_FALSE(dropdown->IsExpanded());
    // Still the one entry from the first choice, so closing this way reports nothing.
    EXPECT_EQ(values, QList<int>({1}));
}

}  // namespace
}  // namespace varnholm::widgets
