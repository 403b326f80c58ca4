/*
 * Checks how an info card takes turns with its messages, what a tap on Dismiss removes and how the
 * card ends. Card makes a view model with numbered messages and a Closed callback that counts into
 * the fixture, and Wait moves the test clock and then settles the scene, so timed changes happen
 * without real waiting.
 */
#include "tests/ui/support/ControlKitFixture.h"
#include "ui/controls/InfoCardControl.h"
#include "ui/controls/InfoCardVM.h"
#include "ui/controls/LabelControlViewModel.h"
#include "ui/styles/LabelStyle.h"

#include "platform/widgets/TextElement.h"

namespace varnholm {
namespace {

class InfoCardTest : public testing::ControlKitFixture {
protected:
    InfoCardTest() : ControlKitFixture(QStringLiteral(":/pictures/")) {}

    std::shared_ptr<InfoCardVM> Card(int messages) {
        auto vm = std::make_shared<InfoCardVM>();
        for (int i = 1; i <= messages; ++i) {
            LabelStyle style;
            style.Text = QStringLiteral("Message %1").arg(i);
            vm->Children.Add(std::make_shared<LabelControlViewModel>(style));
        }
        // The callback captures the fixture, so it may only be called while the test object lives.
        vm->Closed = [this] { ++closed_; };
        return vm;
    }
    QString Count(scene::SceneObject* card) {
        return card->Find(u"Count")->GetComponent<widgets::TextElement>()->Text();
    }
    void Wait(int ms) {
        harness_.Clock().Advance(std::chrono::milliseconds(ms));
        harness_.Settle();
    }

    int closed_ = 0;
};

TEST_F(InfoCardTest, MessagesTakeTurnsAndDismissedOnesDoNotReturn) {
    auto vm = Card(3);
    scene::SceneObject* card = Build(vm);
    auto* control = card->GetComponent<InfoCardControl>();
    EXPECT_EQ(Count(card), QStringLiteral("1/3"));
    Wait(5000);
    EXPECT_EQ(Count(card), QStringLiteral("2/3"));
    // In all 6100 ms have passed since the card was built, and message 2 is still the one the next
    // tap dismisses.
    Wait(1100);

    harness_.Tap(*card->Find(u"Dismiss"));
    Wait(1100);
    // Messages 1 and 3 remain, and message 3 is now the second of two.
    EXPECT_EQ(Count(card), QStringLiteral("2/2"));
    EXPECT_EQ(control->ItemCount(), 2);
    EXPECT_NE(harness_.FindVisibleText(QStringLiteral("Message 3")), nullptr);

    harness_.Tap(*card->Find(u"Dismiss"));
    Wait(1100);
    // With a single message left the count is empty, not "1/1".
    EXPECT_EQ(Count(card), QString());
    harness_.Tap(*card->Find(u"Dismiss"));
    Wait(1100);
    EXPECT_EQ(closed_, 1);
    EXPECT_FALSE(card->IsSelfActive());
}

TEST_F(InfoCardTest, OneMessageShowsNoCountAndStays) {
    auto vm = Card(1);
    scene::SceneObject* card = Build(vm);
    // Longer than two turns of 5000 ms, the time after which the card with three messages had
    // moved on.
    Wait(12000);
    EXPECT_EQ(Count(card), QString());
    EXPECT_NE(harness_.FindVisibleText(QStringLiteral("Message 1")), nullptr);
    EXPECT_EQ(closed_, 0);
}

TEST_F(InfoCardTest, ACardDeletedWithItsHiddenParentEndsItsRotationSafely) {
    // Never shown, it is deleted without being told: its own members go before its bindings do.
    scene::SceneObject* holder = harness_.NewObject(QStringLiteral("Holder"));
    holder->SetActive(false);
    scene::SceneObject* card = Build(Card(2), holder);
    ASSERT_NE(card->GetComponent<InfoCardControl>(), nullptr);
    // The card goes with its parent, so the pointer is dead from here on. Nothing is expected
    // afterwards: the test passes if 10 more seconds on the clock reach nothing of the deleted
    // card.
    delete holder;
    Wait(10000);
}

}  // namespace
}  // namespace varnholm
