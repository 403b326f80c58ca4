#include "platform/device/desktop/DesktopDeviceServices.h"
#include "platform/layout/StackLayoutGroup.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Selection.h"
#include "platform/widgets/InputField.h"
#include "shell/device/CanvasScalerSettings.h"
#include "shell/device/DeviceContext.h"
#include "shell/device/EnvironmentIndicator.h"
#include "shell/device/KeyboardVisibilityHandler.h"
#include "shell/device/PhysicalSizeGuard.h"
#include "shell/device/SafeAreaLayoutAdjust.h"
#include "shell/device/SafeAreaRectAdjust.h"
#include "shell/device/SafeAreaRectHeightAdjust.h"
#include "shell/device/ScaleGuard.h"
#include "shell/device/StatusBar.h"
#include "shell/navigation/ViewManager.h"
#include "shell/util/ManagerRegistry.h"
#include "tests/support/SceneHarness.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QMarginsF>
#include <QQuickWindow>

namespace varnholm {
namespace {

using device::SystemBarState;

/// A phone of 750 x 1334 pixels (two pixels per canvas unit) at 320 dpi, with a notch of 88 pixels
/// at the top, a home indicator of 68 at the bottom and rounded corners of 20 and 10 at the sides.
class DeviceAdaptationTest : public ::testing::Test {
protected:
    DeviceAdaptationTest() {
        // QMarginsF takes left, top, right, bottom. These are pixels, so at scale 2 the tests
        // expect 10, 44, 5 and 34 units.
        desktop.SafeArea().SetInsets(QMarginsF(20, 88, 10, 68));
        // The dpi callback reads the member at each call, so a test can change the density after
        // the context is in place. The other two callbacks return constants.
        registry.Place(
            std::make_shared<DeviceContext>(desktop, DeviceContext::Screen{.pixels = [] { return QSizeF(750, 1334); },
                                                                           .dpi = [this] { return dpi; },
                                                                           .scale = [] { return 2.0; }}));
    }

    scene::SceneObject* Object(const QString& name) { return harness.NewObject(name); }

    testing::SceneHarness harness;
    ManagerRegistry registry{harness.Clock()};
    device::DesktopDeviceServices desktop{device::DeviceOptions{.useTheSystem = false}};
    double dpi = 320;
};

TEST_F(DeviceAdaptationTest, SafeAreaComponentsUseTheTrueInsetOfEachEdge) {
    scene::SceneObject* panel = Object("Panel");
    panel->FillParent();
    panel->AddComponent<SafeAreaRectAdjust>();
    EXPECT_EQ(panel->OffsetMin(), QPointF(10, 34));   // left, bottom
    // The upper right corner moves inwards, hence the negative signs: 10 / 2 = 5 from the right
    // and 88 / 2 = 44 from the top.
    EXPECT_EQ(panel->OffsetMax(), QPointF(-5, -44));  // right, top

    scene::SceneObject* row = Object("Row");
    auto* group = row->AddComponent<layout::HorizontalLayoutGroup>();
    group->SetPadding({.left = 0, .right = 0, .top = 0, .bottom = 8});
    row->AddComponent<SafeAreaLayoutAdjust>();
    // The inset is added to the padding the group already had instead of replacing it: 8 + 68 / 2
    // = 42.
    EXPECT_EQ(group->Padding().bottom, 8 + 34);

    scene::SceneObject* backdrop = Object("Backdrop");
    backdrop->SetSizeDelta({100, 100});
    backdrop->AddComponent<SafeAreaRectHeightAdjust>();
    // Just the height grows, and by the top inset alone: 100 + 88 / 2 = 144. The bottom inset of
    // 34 is not part of it.
    EXPECT_EQ(backdrop->SizeDelta(), QPointF(100, 144));
}

TEST_F(DeviceAdaptationTest, TheTopKeepsThirtyUnitsWithoutANotch) {
    desktop.SafeArea().SetInsets(QMarginsF(0, 20, 0, 0));
    scene::SceneObject* panel = Object("Panel");
    panel->FillParent();
    panel->AddComponent<SafeAreaRectAdjust>();
    // The inset is 20 / 2 = 10 units, below the minimum of 30, so 30 wins. The bottom has no such
    // minimum and stays at 0.
    EXPECT_EQ(panel->OffsetMax(), QPointF(0, -30));
    EXPECT_EQ(panel->OffsetMin(), QPointF(0, 0));
}

TEST_F(DeviceAdaptationTest, TheStatusStripCoversTheTopInsetAndReappliesTheBarsOnReturn) {
    scene::SceneObject* strip = Object("Strip");
    // The strip stays inactive while it is wired, so that StatusBar first becomes active with its
    // layout element already set.
    strip->SetActive(false);
    auto* element = strip->AddComponent<layout::LayoutElement>();
    auto* bar = strip->AddComponent<StatusBar>();
    bar->_layoutElement = element;
    strip->SetActive(true);
    EXPECT_DOUBLE_EQ(bar->HeightInPixels(), 88);
    EXPECT_DOUBLE_EQ(bar->Height(), 44);
    EXPECT_DOUBLE_EQ(element->PreferredHeight(), 44);
    // Minimum and preferred height are both pinned to 44, which keeps a layout from squeezing the
    // strip below the inset.
    EXPECT_DOUBLE_EQ(element->MinHeight(), 44);
    using Change = device::DesktopSystemBars::Change;
    // In each entry true stands for the status bar and false for the navigation bar. Activating
    // the strip alone produces these two, without a frame being run.
    EXPECT_EQ(desktop.SystemBars().Changes(),
              (std::vector<Change>{{true, SystemBarState::Translucent}, {false, SystemBarState::Visible}}));

    // Back from the background the navigation bar is forgotten first, so the platform applies both anew.
    emit qGuiApp->applicationStateChanged(Qt::ApplicationSuspended);
    // The signals are emitted by hand, suspended before active, to imitate a trip to the
    // background without depending on the platform.
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    // The list is cumulative: the two entries from activation still lead it, and the return adds
    // the last three. Their order matters, since Unknown has to come before the states are applied
    // again.
    EXPECT_EQ(desktop.SystemBars().Changes(), (std::vector<Change>{{true, SystemBarState::Translucent},
                                                                   {false, SystemBarState::Visible},
                                                                   {false, SystemBarState::Unknown},
                                                                   {true, SystemBarState::Translucent},
                                                                   {false, SystemBarState::Visible}}));
}

TEST_F(DeviceAdaptationTest, GuardsKeepScaleDepthAndPhysicalSize) {
    scene::SceneObject* badge = Object("Badge");
    auto* guard = badge->AddComponent<TransformGuard>();
    guard->_minScale = {0.5, 0.5};
    guard->_maxScale = {1, 1};
    guard->_maxZPosition = 2;
    badge->SetLocalScale({3, 0.1});
    badge->setZ(5);
    badge->SetSizeDelta({40, 40});
    // The values set above break the limits on purpose and stay so until a frame gives the guard
    // its turn.
    harness.RunFrames(1);
    // Each axis is clamped by itself: x comes down from 3 to 1, y goes up from 0.1 to 0.5. Depth
    // has an upper limit here, so z falls from 5 to 2.
    EXPECT_EQ(badge->LocalScale(), QPointF(1, 0.5));
    EXPECT_EQ(badge->z(), 2);

    // 80 units are 160 pixels, half an inch at 320 dpi: the guard asks for twice that.
    scene::SceneObject* picture = Object("Picture");
    auto* element = picture->AddComponent<layout::LayoutElement>();
    auto* physical = picture->AddComponent<PhysicalSizeGuard>();
    physical->_layoutElement = element;
    physical->_adjustHeight = true;
    picture->SetSizeDelta({80, 80});
    harness.RunFrames(1);
    // The target is one inch: 320 pixels at 320 dpi, which is 160 units at scale 2.
    EXPECT_DOUBLE_EQ(element->PreferredHeight(), 160);
    EXPECT_DOUBLE_EQ(element->MinHeight(), 160);
    // The test turns on the height flag alone, yet the width is raised as well.
    EXPECT_DOUBLE_EQ(element->PreferredWidth(), 160);

    // Within a tenth of an inch nothing changes; without a reported density 200 dpi is assumed.
    dpi = 0;
    scene::SceneObject* icon = Object("Icon");
    auto* iconElement = icon->AddComponent<layout::LayoutElement>();
    auto* iconGuard = icon->AddComponent<PhysicalSizeGuard>();
    iconGuard->_layoutElement = iconElement;
    iconGuard->_adjustHeight = true;
    icon->SetSizeDelta({100, 100});  // 200 pixels: one inch at 200 dpi
    harness.RunFrames(1);
    // A negative preferred height means that the guard has set none. The icon measures 200 / 200 =
    // 1 inch, which is already the target.
    EXPECT_LT(iconElement->PreferredHeight(), 0);
}

TEST(CanvasScalerSettingsTest, NarrowScreensScaleByWidthAndTheShellMeasuresTheCanvasAsItIs) {
    // The result is 0 to match width and 1 to match height, chosen by comparing width / height
    // with 375 / 667, about 0.562. 1080 / 2340 is about 0.46 and goes by width; 1536 / 2048 is
    // 0.75 and goes by height.
    EXPECT_EQ(CanvasScalerSettings::MatchFor({1080, 2340}), 0.0);
    EXPECT_EQ(CanvasScalerSettings::MatchFor({1536, 2048}), 1.0);
    // 750 / 1334 equals the reference ratio exactly, so this pins the tie to matching by height.
    EXPECT_EQ(CanvasScalerSettings::MatchFor({750, 1334}), 1.0);  // the reference shape itself

    struct Case {
        QSize window;
        double scale;
        QSizeF canvas;
    };
    // The first window is narrower than the reference: scale 360 / 375 = 0.96, canvas 375 x 812.5.
    // The second is wider: scale 1024 / 667, about 1.535, canvas about 500 x 667.
    for (const Case& c : {Case{{360, 780}, 360 / 375.0, {375, 780 / (360 / 375.0)}},
                          Case{{768, 1024}, 1024 / 667.0, {768 / (1024 / 667.0), 667}}}) {
        SCOPED_TRACE(c.window.width());
        testing::SceneHarness harness(c.window);
        scene::Scene& canvas = harness.GetScene();
        harness.NewObject("Shell")->AddComponent<CanvasScalerSettings>();
        EXPECT_DOUBLE_EQ(canvas.ScaleFactor(), c.scale);
        EXPECT_NEAR(canvas.CanvasSize().width(), c.canvas.width(), 1e-9);
        EXPECT_NEAR(canvas.CanvasSize().height(), c.canvas.height(), 1e-9);

        // Insets, the status strip and the keyboard convert pixels by that same scale.
        ManagerRegistry registry(harness.Clock());
        device::DesktopDeviceServices desktop{device::DeviceOptions{.useTheSystem = false}};
        // The callbacks hold the canvas by reference and ask it on each call, so pixel conversions
        // follow its current scale. The harness is declared earlier and therefore outlives the
        // registry that holds this context.
        registry.Place(std::make_shared<DeviceContext>(
            desktop, DeviceContext::Screen{.pixels = [&] { return canvas.WindowSize(); },
                                           .scale = [&] { return canvas.DevicePixelsPerUnit(); }}));
        ViewManager navigation(harness.Clock());
        navigation.SetCanvasScaler(&canvas);
        EXPECT_DOUBLE_EQ(navigation.ScaleFactor(), c.scale);
        EXPECT_EQ(navigation.ReferenceResolution(), QSizeF(375, 667));
        EXPECT_DOUBLE_EQ(navigation.ReferencePixelDensity(), 1);
    }
}

TEST(CanvasScalerSettingsTest, AWindowThatChangesShapeScalesByTheRuleOfItsNewShape) {
    testing::SceneHarness harness(QSize(375, 667));
    scene::Scene& canvas = harness.GetScene();
    scene::SceneObject* shell = harness.NewObject("Shell");
    shell->FillParent();
    shell->AddComponent<CanvasScalerSettings>();
    // The start has to match by height, or the first resize below would not show the rule
    // changing.
    ASSERT_EQ(canvas.MatchWidthOrHeight(), 1.0);

    struct Case {
        QSize window;
        double scale;
    };
    // Taller than the reference: by width, so the layout keeps its 375 units across; wider: by height.
    for (const Case& c : {Case{{412, 915}, 412 / 375.0}, Case{{768, 1024}, 1024 / 667.0}, Case{{375, 812}, 1.0}}) {
        SCOPED_TRACE(c.window.width());
        harness.Window().resize(c.window);
        // The new size is taken up while frames run, so the scale is read only after two of them.
        harness.RunFrames(2);
        EXPECT_DOUBLE_EQ(canvas.ScaleFactor(), c.scale);
        // Neither rule may leave the canvas narrower than the reference: matching by width gives
        // exactly 375, and 768 x 1024 gives about 500. The small tolerance absorbs rounding in the
        // division.
        EXPECT_GE(canvas.CanvasSize().width(), 375 - 1e-9);
    }
}

TEST_F(DeviceAdaptationTest, TheEnvironmentLabelHidesItself) {
    scene::SceneObject* label = Object("Environment");
    label->AddComponent<EnvironmentIndicator>();
    // No frame is run first, so the label has to be hidden by the time AddComponent returns.
    EXPECT_FALSE(label->IsSelfActive());
}

TEST_F(DeviceAdaptationTest, TheKeyboardLiftsTheFocusedFieldAndLowersItWhenTheKeyboardCloses) {
    scene::SceneObject* content = Object("Content");
    content->FillParent();
    auto* handler = content->AddComponent<KeyboardVisibilityHandler>();
    // Without interpolation the content jumps to its target, so two frames are enough to read a
    // final position.
    handler->lerp = false;
    scene::SceneObject* field = harness.NewObject("Field", content);
    // Anchored to the bottom edge, the field's y of 100 is its height above the bottom of the
    // content, the same origin from which the keyboard is measured.
    field->SetAnchors({0.5, 0}, {0.5, 0});
    field->SetAnchoredPosition({0, 100});
    field->SetSizeDelta({200, 40});
    field->AddComponent<widgets::InputField>();
    // The lift follows the scene's selection, so the field has to be selected before the keyboard
    // opens.
    harness.GetScene().GetSelection().Select(field);
    desktop.Keyboard().SetKeyboard(true, 800);  // 400 units
    harness.RunFrames(2);
    // Keyboard height minus field height plus a margin of 60: 400 - 100 + 60 = 360.
    EXPECT_DOUBLE_EQ(content->AnchoredPosition().y(), 400 - 100 + 60);
    EXPECT_TRUE(handler->Moved());
    EXPECT_FALSE(desktop.Keyboard().InputBoxShown());

    desktop.Keyboard().SetKeyboard(false);
    harness.RunFrames(2);
    EXPECT_DOUBLE_EQ(content->AnchoredPosition().y(), 0);
    EXPECT_FALSE(handler->Moved());
}

}  // namespace
}  // namespace varnholm
