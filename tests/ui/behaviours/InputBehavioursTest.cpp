/*
 * Drives NumberSelector by taps on its Plus and Minus children, and LiveSearch by setting text in
 * an input field on the same object. Both are checked through the streams they expose: each
 * subscription appends to a local list, and the tests compare that list with what was expected.
 * Time is the harness clock, so the pauses in the search test are run as frames, not slept.
 */
#include "tests/ui/support/ControlKitFixture.h"
#include "ui/behaviours/LiveSearch.h"
#include "ui/behaviours/NumberSelector.h"

#include "platform/widgets/InputField.h"
#include "platform/widgets/TextElement.h"

namespace varnholm {
namespace {

class InputBehavioursTest : public testing::ControlKitFixture {
protected:
    InputBehavioursTest() : ControlKitFixture(QStringLiteral(":/pictures/")) {}

    /// Runs frames, each a frame interval long, for `ms` of the test clock.
    void Wait(int ms) {
        // The end is fixed before the first frame, and whole frames run until the clock reaches
        // it, so a wait can overrun by part of a frame. Keep checks clear of the exact limits.
        const auto end = harness_.Clock().Elapsed() + std::chrono::milliseconds(ms);
        while (harness_.Clock().Elapsed() < end) {
            harness_.RunFrames(1);
        }
    }
};

TEST_F(InputBehavioursTest, ANumberSelectorStepsWithinItsBoundsAndReportsEachStep) {
    scene::SceneObject* object = Instantiate(QStringLiteral("controls/NumberSelector"));
    auto* selector = object->GetComponent<NumberSelector>();
    selector->Init(1, 5);
    QList<int> ups;
    QList<int> downs;
    rx::Disposable up = selector->IncreaseStream().Subscribe([&](const int& value) { ups.append(value); });
    rx::Disposable down = selector->DecreaseStream().Subscribe([&](const int& value) { downs.append(value); });
    auto* minus = object->Find(u"Minus")->GetComponent<widgets::Button>();
    auto* plus = object->Find(u"Plus")->GetComponent<widgets::Button>();
    EXPECT_FALSE(minus->IsInteractableSelf());
    // Five taps give four reports: the number goes 1 to 5 in four steps, and the fifth tap finds
    // Plus disabled.
    for (int i = 0; i < 5; ++i) {
        harness_.Tap(*object->Find(u"Plus"));
    }
    EXPECT_EQ(ups, QList<int>({2, 3, 4, 5}));
    EXPECT_FALSE(plus->IsInteractableSelf());
    EXPECT_EQ(object->Find(u"Number")->GetComponent<widgets::TextElement>()->Text(), QStringLiteral("5"));
    // At the upper bound the bound wins over the caller, so asking for an interactable Plus leaves
    // it disabled.
    selector->SetIncreaseInteractable(true);
    EXPECT_FALSE(plus->IsInteractableSelf());
    harness_.Tap(*object->Find(u"Minus"));
    EXPECT_EQ(downs, QList<int>({4}));
    selector->Clear();
    EXPECT_EQ(selector->CurrentNumber().Value(), 1);

    // A new start drops the earlier listeners.
    selector->Init(0, 0, 3);
    harness_.Tap(*object->Find(u"Plus"));
    // The tap after the second start adds nothing to the four old entries, though `up` is still
    // held.
    EXPECT_EQ(ups.size(), 4);
    selector->ResetCurrentNumber();
    EXPECT_EQ(selector->CurrentNumber().Value(), 0);
}

TEST_F(InputBehavioursTest, LiveSearchReportsAfterAPauseAndEveryIntervalWhileTyping) {
    scene::SceneObject* object = harness_.NewObject(QStringLiteral("Search"));
    auto* input = object->AddComponent<widgets::InputField>();
    auto* search = object->AddComponent<LiveSearch>();
    harness_.Settle();
    QStringList reported;
    rx::Disposable watch = search->OnValueChange().Subscribe([&](const QString& text) { reported.append(text); });

    input->SetText(QStringLiteral("hel"));
    // 600 ms is short of the 800 ms interval, so nothing may be out yet; 400 ms more passes it.
    Wait(600);
    EXPECT_TRUE(reported.isEmpty());
    Wait(400);
    EXPECT_EQ(reported, QStringList({"hel"}));
    // Unchanged text is not reported twice, however long the field rests.
    Wait(2000);
    EXPECT_EQ(reported.size(), 1);

    // Typing on does not restart the wait: a long burst is reported every 0.8 s.
    for (const char* text : {"hels", "helsi", "helsin", "helsink", "helsinki"}) {
        input->SetText(QString::fromLatin1(text));
        Wait(250);
    }
    // The burst lasts 5 x 250 = 1250 ms, which holds one interval of 800 ms, so one report joins
    // the earlier "hel".
    EXPECT_EQ(reported.size(), 2);
    Wait(1000);
    EXPECT_EQ(reported.last(), QStringLiteral("helsinki"));
}

}  // namespace
}  // namespace varnholm
