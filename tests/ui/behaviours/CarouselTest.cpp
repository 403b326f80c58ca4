/*
 * Checks that a carousel keeps its row of dots in step with its pager and reports page changes.
 * The fixture builds a scrolling view with three pages and a separate group of three dots, then
 * joins them through a controller. A page change on the pager travels through the controller to
 * the dots and to subscribers, and frames must settle before either is looked at.
 */
#include "tests/ui/support/ControlKitFixture.h"
#include "ui/behaviours/CarouselController.h"

#include "platform/widgets/Picture.h"
#include "platform/widgets/ScrollRect.h"
#include "platform/widgets/SnappingPager.h"
#include "platform/widgets/Toggle.h"

namespace varnholm {
namespace {

class CarouselTest : public testing::ControlKitFixture {
protected:
    CarouselTest() {
        scene::SceneObject* view = harness_.NewObject(QStringLiteral("Carousel"));
        view->SetSizeDelta({300, 200});
        view->AddComponent<widgets::Picture>();
        auto* scroll = view->AddComponent<widgets::ScrollRect>();
        scene::SceneObject* content = harness_.NewObject(QStringLiteral("Content"), view);
        scroll->SetContent(content);
        scroll->SetHorizontal(true);
        scroll->SetVertical(false);
        for (int i = 0; i < 3; ++i) {
            harness_.NewObject(QStringLiteral("Page"), content)->AddComponent<widgets::Picture>();
        }
        pager_ = view->AddComponent<widgets::SnappingPager>();
        scene::SceneObject* dots = harness_.NewObject(QStringLiteral("Dots"));
        auto* group = dots->AddComponent<widgets::ToggleGroup>();
        // Lets the group stand with no dot lit, as it does while the dots are being added.
        group->SetAllowSwitchOff(true);
        for (int i = 0; i < 3; ++i) {
            auto* dot = harness_.NewObject(QStringLiteral("Dot"), dots)->AddComponent<widgets::Toggle>();
            dot->SetGroup(group);
            dots_.append(dot);
        }
        // Created by hand and attached later, so that both properties are set before the
        // controller joins the scene.
        carousel_ = new CarouselController();
        // Set by name: Qt does not stop on a name the class lacks, so these strings must match its
        // declared properties.
        carousel_->setProperty("pager", QVariant::fromValue(pager_));
        carousel_->setProperty("dotGroup", QVariant::fromValue(group));
        harness_.NewObject(QStringLiteral("Controller"))->AttachComponent(carousel_);
        harness_.Settle();
    }

    // The state of the dots from left to right, one entry for each.
    QList<bool> Lit() const {
        QList<bool> lit;
        for (const widgets::Toggle* dot : dots_) {
            lit.append(dot->IsOn());
        }
        return lit;
    }

    widgets::SnappingPager* pager_ = nullptr;
    CarouselController* carousel_ = nullptr;
    QList<widgets::Toggle*> dots_;
};

TEST_F(CarouselTest, EachNewPageLightsItsDotAndIsPublishedOnce) {
    // The first dot is lit without any page change having been made.
    EXPECT_EQ(Lit(), QList<bool>({true, false, false}));
    QList<int> pages;
    rx::Disposable watch =
        carousel_->OnPageChangedAsObservable().Subscribe([&](const int& page) { pages.append(page); });
    pager_->ChangePage(1);
    harness_.Settle();
    EXPECT_EQ(Lit(), QList<bool>({false, true, false}));
    // Asking for the page already shown must not publish again, so the list holds a single 1. The
    // missing 0 shows that subscribing does not replay the first page.
    pager_->ChangePage(1);
    harness_.Settle();
    EXPECT_EQ(pages, QList<int>({1}));
    // Lights a dot directly, without asking the pager to move and without waiting for frames.
    carousel_->SetPageIndicator(2);
    EXPECT_EQ(Lit(), QList<bool>({false, false, true}));
}

}  // namespace
}  // namespace varnholm
