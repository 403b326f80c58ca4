/*
 * Taps through a three-page tutorial in a real scene and watches the button text, the completion
 * events and what is stored. Build wires pager, button and label by hand, then passes Init a pair
 * of callbacks over a JSON object in memory. The stored flag decides at Init whether the button
 * steps through pages or completes at once, so a test that wants a finished tutorial has to store
 * it before calling Build. TapButton relies on the button object that Build creates.
 */
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/ScrollRect.h"
#include "platform/widgets/TextElement.h"
#include "shell/device/TutorialCarouselController.h"
#include "tests/support/SceneHarness.h"

#include <gtest/gtest.h>

#include <QJsonObject>

namespace varnholm {
namespace {

using scene::SceneObject;

/// Three tutorial pages with a Next / Go button below them, and application data in memory.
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
        // The pages already exist when the pager is added, so it finds all three under the scroll
        // content.
        auto* pager = view->AddComponent<widgets::SnappingPager>();
        buttonObject = harness.NewObject(QStringLiteral("Next"));
        buttonObject->SetAnchoredPosition({0, -290});
        buttonObject->SetSizeDelta({160, 44});
        auto* background = buttonObject->AddComponent<widgets::Picture>();
        auto* button = buttonObject->AddComponent<widgets::Button>();
        button->SetTargetGraphic(background);
        auto* text = buttonObject->AddComponent<widgets::TextElement>();
        auto* label = buttonObject->AddComponent<LocalizedTextLabel>();
        // The label receives its text element through a property looked up by name, so renaming
        // that property would break the wiring without a compile error.
        label->setProperty("textObject", QVariant::fromValue(text));
        auto* tutorial = view->AddComponent<TutorialCarouselController>();
        tutorial->_pager = pager;
        tutorial->_button = button;
        tutorial->_buttonText = label;
        // A frame passes with pager, button and label in place before Init is called.
        harness.RunFrames(1);
        // A missing key gives nullopt, which keeps "not stored yet" apart from a stored false.
        tutorial->Init({.get = [this](const QString& key) -> std::optional<QJsonValue> {
                            return data.contains(key) ? std::optional(data.value(key)) : std::nullopt;
                        },
                        .set =
                            [this](const QString& key, const QJsonValue& value) {
                                data.insert(key, value);
                                ++saves;
                            }});
        // Subscribed after Init, so the count covers completions that follow from taps and not one
        // raised during setup.
        completions = tutorial->onTutorialCarouselComplete().Subscribe([this](const rx::Unit&) { ++completed; });
        return tutorial;
    }

    void TapButton() {
        harness.Tap(*buttonObject);
        // Lets the page movement finish, so the next tap starts from a pager at rest.
        harness.Settle();
    }

    testing::SceneHarness harness;
    SceneObject* buttonObject = nullptr;
    QJsonObject data;
    int saves = 0;
    int completed = 0;
    rx::Disposable completions;
};

TEST_F(TutorialCarouselControllerTest, NextStepsThroughThePagesAndGoOnTheLastCompletesOnce) {
    TutorialCarouselController* tutorial = Build();
    EXPECT_FALSE(tutorial->TutorialIsCompleted());
    EXPECT_EQ(tutorial->_buttonText->LocalizedKey(), "Tutorial.Next");
    TapButton();
    TapButton();
    EXPECT_EQ(tutorial->_pager->CurrentPage(), 2);
    // Two taps lead from page 0 to page 2. Arriving there changes the text but completes nothing;
    // that takes one more tap.
    EXPECT_EQ(tutorial->_buttonText->LocalizedKey(), "Tutorial.Go");
    EXPECT_EQ(completed, 0);
    TapButton();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(data.value("TutorialCompleted").toBool());
    TapButton();  // the button now only completes, without storing again
    EXPECT_EQ(completed, 2);
    // The event is raised again on each further tap, so a subscriber has to cope with repeats, but
    // the flag is written once.
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(tutorial->_pager->CurrentPage(), 2);
}

TEST_F(TutorialCarouselControllerTest, ACompletedTutorialReadsGoOnEveryPageAndCompletesAtOnce) {
    // Has to come before Build, whose Init call reads the stored flag.
    data.insert("TutorialCompleted", true);
    TutorialCarouselController* tutorial = Build();
    EXPECT_EQ(tutorial->_pager->CurrentPage(), 0);
    EXPECT_EQ(tutorial->_buttonText->LocalizedKey(), "Tutorial.Go");
    TapButton();
    EXPECT_EQ(completed, 1);
    // The tap completes from page 0 without moving the pager, and as the flag was already stored
    // there is nothing to save.
    EXPECT_EQ(tutorial->_pager->CurrentPage(), 0);
    EXPECT_EQ(saves, 0);
}

}  // namespace
}  // namespace varnholm
