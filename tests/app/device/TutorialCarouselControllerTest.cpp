/*
 * Runs the tutorial carousel in a scene harness: button taps and page changes go in, and the lit
 * dot, the button text, the published pages and the stored completion are read back. Build puts
 * the scene together and connects the controller to storage held in data, so a test that wants a
 * finished tutorial sets the key before calling it. Movement has to settle after a tap or page
 * change before anything is checked.
 */
#include "app/device/TutorialCarouselController.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/ScrollRect.h"
#include "platform/widgets/TextElement.h"
#include "platform/widgets/Toggle.h"
#include "tests/support/SceneHarness.h"

#include <gtest/gtest.h>

#include <QJsonObject>

namespace varnholm {
namespace {

using scene::SceneObject;

/// Three tutorial pages with a dot each and a Next / Go button below them, and application data
/// in memory.
class TutorialCarouselControllerTest : public ::testing::Test {
protected:
    TutorialCarouselController* Build() {
        SceneObject* view = harness.NewObject(QStringLiteral("Tutorial"));
        view->FillParent({0, 0, 0, 100});
        SceneObject* content = harness.NewObject(QStringLiteral("Pages"), view);
        view->AddComponent<widgets::ScrollRect>()->SetContent(content);
        for (int i = 0; i < 3; ++i) {
            harness.NewObject(QStringLiteral("Page %1").arg(i), content)->AddComponent<widgets::Picture>();
        }
        pager = view->AddComponent<widgets::SnappingPager>();
        SceneObject* dotRow = harness.NewObject(QStringLiteral("Dots"), view);
        auto* group = dotRow->AddComponent<widgets::ToggleGroup>();
        // The group accepts having no dot on, yet the tests expect exactly one to be lit after
        // each step.
        group->SetAllowSwitchOff(true);
        for (int i = 0; i < 3; ++i) {
            auto* dot = harness.NewObject(QStringLiteral("Dot %1").arg(i), dotRow)->AddComponent<widgets::Toggle>();
            dot->SetGroup(group);
            dots.append(dot);
        }
        buttonObject = harness.NewObject(QStringLiteral("Next"));
        buttonObject->SetAnchoredPosition({0, -290});
        buttonObject->SetSizeDelta({160, 44});
        auto* background = buttonObject->AddComponent<widgets::Picture>();
        auto* button = buttonObject->AddComponent<widgets::Button>();
        button->SetTargetGraphic(background);
        auto* text = buttonObject->AddComponent<widgets::TextElement>();
        auto* label = buttonObject->AddComponent<LocalizedTextLabel>();
        label->setProperty("textObject", QVariant::fromValue(text));
        auto* tutorial = view->AddComponent<TutorialCarouselController>();
        // These links are set by property name, so the compiler does not check them; for an
        // undeclared name setProperty would just add a dynamic property and leave the controller
        // without its pager.
        tutorial->setProperty("pager", QVariant::fromValue(pager));
        tutorial->setProperty("dotGroup", QVariant::fromValue(group));
        tutorial->_button = button;
        tutorial->_buttonText = label;
        harness.RunFrames(1);
        // A key that was not stored comes back as nullopt, so it can be told apart from a stored
        // false. saves counts the writes, which lets the tests show that completion is stored
        // once.
        tutorial->Init({.get = [this](const QString& key) -> std::optional<QJsonValue> {
                            return data.contains(key) ? std::optional(data.value(key)) : std::nullopt;
                        },
                        .set =
                            [this](const QString& key, const QJsonValue& value) {
                                data.insert(key, value);
                                ++saves;
                            }});
        completions = tutorial->onTutorialCarouselComplete().Subscribe([this](const rx::Unit&) { ++completed; });
        // The starting page does not appear in this list: two taps on a new carousel give 1, 2,
        // with no 0 in front.
        pageWatch =
            tutorial->OnPageChangedAsObservable().Subscribe([this](const int& page) { publishedPages.append(page); });
        return tutorial;
    }

    // Lists the dots in page order, so one comparison covers all three and would catch two being
    // lit together.
    QList<bool> LitDots() const {
        QList<bool> lit;
        for (const widgets::Toggle* dot : dots) {
            lit.append(dot->IsOn());
        }
        return lit;
    }

    // Lets the page change come to rest, so the caller can check page, dots and text right away.
    void TapButton() {
        harness.Tap(*buttonObject);
        harness.Settle();
    }

    testing::SceneHarness harness;
    SceneObject* buttonObject = nullptr;
    widgets::SnappingPager* pager = nullptr;
    QList<widgets::Toggle*> dots;
    QList<int> publishedPages;
    // Each Disposable is declared after the member its callback writes, so it is destroyed first:
    // pageWatch before publishedPages, completions before completed.
    rx::Disposable pageWatch;
    QJsonObject data;
    int saves = 0;
    int completed = 0;
    rx::Disposable completions;
};

TEST_F(TutorialCarouselControllerTest, NextStepsThroughThePagesAndGoOnTheLastCompletesOnce) {
    TutorialCarouselController* tutorial = Build();
    EXPECT_FALSE(tutorial->TutorialIsCompleted());
    EXPECT_EQ(tutorial->_buttonText->LocalizedKey(), "Tutorial.Next");
    EXPECT_EQ(LitDots(), QList<bool>({true, false, false}));
    TapButton();
    EXPECT_EQ(LitDots(), QList<bool>({false, true, false}));
    EXPECT_EQ(tutorial->_buttonText->LocalizedKey(), "Tutorial.Next");
    TapButton();
    EXPECT_EQ(pager->CurrentPage(), 2);
    EXPECT_EQ(LitDots(), QList<bool>({false, false, true}));
    EXPECT_EQ(publishedPages, QList<int>({1, 2}));
    EXPECT_EQ(tutorial->_buttonText->LocalizedKey(), "Tutorial.Go");
    EXPECT_EQ(completed, 0);
    // The first tap on Go both stores the flag and reports completion, taking saves and completed
    // from 0 to 1.
    TapButton();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(data.value("TutorialCompleted").toBool());
    TapButton();  // the button now only completes, without storing again
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(pager->CurrentPage(), 2);
}

TEST_F(TutorialCarouselControllerTest, ASwipeBackLightsTheEarlierDotAndTurnsGoBackToNext) {
    TutorialCarouselController* tutorial = Build();
    TapButton();
    TapButton();
    ASSERT_EQ(tutorial->_buttonText->LocalizedKey(), "Tutorial.Go");
    // Takes the place of a swipe. The tutorial is not completed yet, so leaving the last page
    // brings Next back.
    pager->ChangePage(1);
    harness.Settle();
    EXPECT_EQ(LitDots(), QList<bool>({false, true, false}));
    EXPECT_EQ(tutorial->_buttonText->LocalizedKey(), "Tutorial.Next");
    EXPECT_EQ(publishedPages, QList<int>({1, 2, 1}));
    EXPECT_EQ(completed, 0);
}

TEST_F(TutorialCarouselControllerTest, ACompletedTutorialReadsGoOnEveryPageAndCompletesAtOnce) {
    // Must be in place before Build, because the button is expected to read Go while still on page
    // 0.
    data.insert("TutorialCompleted", true);
    TutorialCarouselController* tutorial = Build();
    EXPECT_EQ(pager->CurrentPage(), 0);
    EXPECT_EQ(tutorial->_buttonText->LocalizedKey(), "Tutorial.Go");
    TapButton();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(pager->CurrentPage(), 0);
    // The flag was stored already, so completion is reported without another write.
    EXPECT_EQ(saves, 0);
    // Swiping on still shows where the traveller is, and Go stays.
    pager->ChangePage(1);
    harness.Settle();
    EXPECT_EQ(LitDots(), QList<bool>({false, true, false}));
    EXPECT_EQ(tutorial->_buttonText->LocalizedKey(), "Tutorial.Go");
}

}  // namespace
}  // namespace varnholm
