/*
 * Drives notification banners through a real scene. NotificationDisplay asks a factory for each
 * banner, the factory instantiates the template under one full-size area, and taps reach the
 * buttons through the scene harness. The test finds the banner on show by looking for the active
 * child of that area, and counts the children to see that closed banners leave it.
 */
#include "services/push/NotificationView.h"

#include "app/ServiceQmlTypes.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/LoopFrameSource.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Templates.h"
#include "platform/time/FrameSource.h"
#include "platform/tween/TweenManager.h"
#include "platform/widgets/QmlTypes.h"
#include "services/push/NotificationDisplay.h"
#include "shell/util/ManagerRegistry.h"
#include "tests/support/SceneHarness.h"

#include <gtest/gtest.h>

namespace varnholm {
namespace {

class NotificationViewTest : public ::testing::Test {
protected:
    NotificationViewTest() {
        RegisterPlatformQmlTypes();
        RegisterPlatformFonts();
        RegisterServiceQmlTypes();
        // The fades run on this manager. It takes the harness clock and the scene's own frames, so
        // settling the harness carries a fade to its end.
        registry_.Place(std::make_shared<tween::TweenManager>(harness_.Clock(), frames_));
        area_ = harness_.NewObject("Notifications");
        area_->FillParent();
    }

    std::unique_ptr<NotificationDisplay> Display() {
        return std::make_unique<NotificationDisplay>(
            harness_.Clock(),
            [this]() -> std::shared_ptr<INotificationBanner> {
                scene::SceneObject* banner =
                    harness_.GetScene().GetTemplates().Instantiate("controls/NotificationView", area_);
                return banner ? NotificationView::AsBanner(banner->GetComponent<NotificationView>()) : nullptr;
            },
            nullptr, NotificationDisplay::Settings{});
    }
    // Returns the first active banner in child order, or null when none is on show.
    NotificationView* Shown() {
        for (scene::SceneObject* child : area_->Children()) {
            if (child->IsActiveInHierarchy()) {
                return child->GetComponent<NotificationView>();
            }
        }
        return nullptr;
    }

    // Declared first because the registry and the frame source below are built from its clock and
    // scene; it is also destroyed after them.
    testing::SceneHarness harness_{QSize(375, 667), QUrl(QStringLiteral("qrc:/templates/"))};
    ManagerRegistry registry_{harness_.Clock()};
    scene::LoopFrameSource frames_{harness_.GetScene().Frames()};
    scene::SceneObject* area_ = nullptr;
};

TEST_F(NotificationViewTest, BannersFadeInCloseByTheirCrossAndOpenByATap) {
    auto display = Display();
    int opened = 0;
    display->Show("Gate changed", "AY123 now boards at gate 12", [&] { ++opened; });
    display->Show("Boarding", "AY456 is boarding", {});
    harness_.Settle();
    NotificationView* first = Shown();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->_titleText->Text(), "Gate changed");
    EXPECT_DOUBLE_EQ(first->_canvasGroup->Alpha(), 1.0);
    // The second banner is already a child of the area while the first is on show, hence 2.
    EXPECT_EQ(area_->ChildCount(), 2);

    harness_.Tap(*first->_closeButton->Object());
    // The closed banner has to leave and the next one fade in before the checks, so the scene
    // settles twice.
    harness_.Settle();
    harness_.Settle();
    EXPECT_EQ(opened, 0);
    NotificationView* second = Shown();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->_titleText->Text(), "Boarding");
    EXPECT_EQ(area_->ChildCount(), 1) << "the closed banner stayed in the scene";
    EXPECT_DOUBLE_EQ(second->_canvasGroup->Alpha(), 1.0);

    display->Show("Gate changed", "AY123 now boards at gate 12", [&] { ++opened; });
    harness_.Tap(*second->_closeButton->Object());
    harness_.Settle();
    harness_.Settle();
    NotificationView* third = Shown();
    ASSERT_TRUE(third);
    harness_.Settle();
    EXPECT_TRUE(third->_canvasGroup->IsInteractable());
    EXPECT_DOUBLE_EQ(third->_canvasGroup->Alpha(), 1.0);
    // The first banner had the same callback but was closed by its cross, so a count of 1 can only
    // come from this tap.
    harness_.Tap(*third->_openButton->Object());
    EXPECT_EQ(opened, 1);
    harness_.Settle();
    harness_.Settle();
    EXPECT_FALSE(display->IsShowing());
    EXPECT_EQ(area_->ChildCount(), 0);
}

}  // namespace
}  // namespace varnholm
