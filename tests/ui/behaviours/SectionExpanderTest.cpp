/*
 * Builds a section by hand, with a button, its label and arrow, and a description, and connects
 * them to a SectionExpander through Qt properties. Taps on the button open the section, and the
 * test reads the state from the flag, the label text, the arrow's scale and the description's
 * height. It then hides and shows the section to check that flag and look both go back to closed.
 */
#include "tests/ui/support/ControlKitFixture.h"
#include "ui/behaviours/SectionExpander.h"

#include "platform/widgets/Picture.h"

namespace varnholm {
namespace {

class SectionExpanderTest : public testing::ControlKitFixture {};

TEST_F(SectionExpanderTest, ShowingAgainStartsClosedSoTheNextTapOpens) {
    scene::SceneObject* section = harness_.NewObject(QStringLiteral("Section"));
    section->SetSizeDelta({343, 200});
    scene::SceneObject* buttonObject = harness_.NewObject(QStringLiteral("SeeMore"), section);
    buttonObject->SetSizeDelta({120, 44});
    buttonObject->AddComponent<widgets::Picture>()->SetSource(QStringLiteral("controls/pixel"));
    auto* button = buttonObject->AddComponent<widgets::Button>();
    auto* label = buttonObject->AddComponent<widgets::TextElement>();
    scene::SceneObject* arrow = harness_.NewObject(QStringLiteral("Arrow"), buttonObject);
    scene::SceneObject* descriptionObject = harness_.NewObject(QStringLiteral("Description"), section);
    auto* description = descriptionObject->AddComponent<widgets::TextElement>();
    description->SetWordWrap(true);
    description->SetText(QString::fromUtf8("Oleskelutila on avoinna joka päivä kello 5–22."));
    auto* expander = new SectionExpander;
    // The names must match the expander's properties exactly: QObject::setProperty with an unknown
    // name compiles and merely adds a dynamic property. All four are set before the expander is
    // attached.
    expander->setProperty("expandButton", QVariant::fromValue(button));
    expander->setProperty("arrow", QVariant::fromValue(arrow));
    expander->setProperty("seeMoreText", QVariant::fromValue(label));
    expander->setProperty("descriptionText", QVariant::fromValue(description));
    section->AttachComponent(expander);
    harness_.Settle();
    EXPECT_EQ(label->Text(), QStringLiteral("See more"));

    harness_.Tap(*buttonObject);
    harness_.Settle();
    EXPECT_TRUE(expander->IsExpanded());
    EXPECT_EQ(label->Text(), QStringLiteral("See less"));
    // A scale of -1 on x mirrors the arrow while the section is open.
    EXPECT_EQ(arrow->LocalScale().x(), -1);
    EXPECT_GT(descriptionObject->Size().y(), 0);

    // Hidden while open, on purpose: a flag left at true would make the next tap close a section
    // that already looks closed.
    section->SetActive(false);
    section->SetActive(true);
    harness_.Settle();
    EXPECT_FALSE(expander->IsExpanded());  // the flag follows the closed look
    EXPECT_EQ(label->Text(), QStringLiteral("See more"));
    EXPECT_EQ(descriptionObject->Size().y(), 0);
    harness_.Tap(*buttonObject);  // one tap opens it again
    harness_.Settle();
    EXPECT_TRUE(expander->IsExpanded());
    EXPECT_EQ(label->Text(), QStringLiteral("See less"));
}

}  // namespace
}  // namespace varnholm
