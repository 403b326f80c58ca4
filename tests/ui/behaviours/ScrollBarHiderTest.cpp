/*
 * Checks that a scroll bar's picture is transparent at rest, opaque while the bar moves, and
 * transparent again after a rest. Moves are made with Scrollbar::Set, and the result is read from
 * the picture's alpha and from IsVisible.
 */
#include "tests/ui/support/ControlKitFixture.h"
#include "ui/behaviours/ScrollBarHider.h"

#include "platform/widgets/Picture.h"
#include "platform/widgets/Scrollbar.h"

namespace varnholm {
namespace {

class ScrollBarHiderTest : public testing::ControlKitFixture {
protected:
    void Wait(int ms) {
        const auto end = harness_.Clock().Elapsed() + std::chrono::milliseconds(ms);
        while (harness_.Clock().Elapsed() < end) {
            harness_.RunFrames(1);
        }
    }
};

TEST_F(ScrollBarHiderTest, TheBarShowsWhileItMovesAndFadesASecondAfterItRests) {
    scene::SceneObject* object = harness_.NewObject(QStringLiteral("Scrollbar"));
    auto* picture = object->AddComponent<widgets::Picture>();
    auto* scrollbar = object->AddComponent<widgets::Scrollbar>();
    auto* hider = new ScrollBarHider();
    // The target goes in as a Qt property before the hider is attached; the cast makes the variant
    // hold a Graphic pointer.
    hider->setProperty("target", QVariant::fromValue(static_cast<widgets::Graphic*>(picture)));
    object->AttachComponent(hider);
    harness_.Settle();
    EXPECT_EQ(picture->Color().alpha(), 0);

    scrollbar->Set(0.3, 0.2);
    Wait(200);
    EXPECT_TRUE(hider->IsVisible());
    EXPECT_EQ(picture->Color().alpha(), 255);
    scrollbar->Set(0.4, 0.2);
    // This ends about 1000 ms after the first move but 800 ms after the second, so the rest is
    // counted from the latest move.
    Wait(800);
    EXPECT_EQ(picture->Color().alpha(), 255);
    Wait(700);
    EXPECT_FALSE(hider->IsVisible());
    EXPECT_EQ(picture->Color().alpha(), 0);
}

}  // namespace
}  // namespace varnholm
