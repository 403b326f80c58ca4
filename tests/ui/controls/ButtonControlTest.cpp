/*
 * Builds buttons and a label from their styles and view models, then changes the view model's
 * observable values and checks what the widgets show. The harness settles between a change and its
 * check. Covered are taps in the enabled and disabled state, the top margin of a footer's text,
 * the colours of each state, and text with markup. Colours are compared with the palette by name,
 * so a new palette value does not break these tests.
 */
#include "tests/ui/support/ControlKitFixture.h"
#include "ui/controls/ButtonControl.h"
#include "ui/controls/LabelControl.h"
#include "ui/styles/ButtonStylePresets.h"
#include "ui/styles/ColorDefinitions.h"

#include "platform/widgets/TextElement.h"

namespace varnholm {
namespace {

QColor Palette(ColorName name) {
    return ColorDefinitions::Instance().GetColor(name);
}

class ButtonControlTest : public testing::ControlKitFixture {
protected:
    // The fill is the Picture on the button object itself, while the label is searched for from
    // the button downwards.
    widgets::Graphic* Fill(scene::SceneObject* button) { return button->GetComponent<widgets::Picture>(); }
    widgets::TextElement* Label(scene::SceneObject* button) {
        return button->GetComponentInChildren<widgets::TextElement>();
    }
};

TEST_F(ButtonControlTest, TapsRunTheActionAndADisabledTapRunsTheDisabledAction) {
    int clicks = 0;
    int disabledClicks = 0;
    auto vm = std::make_shared<ButtonControlViewModel>(
        FooterButtonStyle(QStringLiteral("Generic.Button.Next"), [&] { ++clicks; }));
    // The disabled action is set on the view model and has its own counter, so a tap that ran both
    // actions would show.
    vm->OnDisabledClickAction = [&] { ++disabledClicks; };
    scene::SceneObject* button = Build(vm);
    EXPECT_EQ(Label(button)->Text(), QStringLiteral("Next"));
    harness_.Tap(*button);
    EXPECT_EQ(clicks, 1);

    vm->IsEnabled.SetValue(false);
    harness_.Settle();
    harness_.Tap(*button);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(disabledClicks, 1);
}

TEST_F(ButtonControlTest, AFootersTextStandsItsTopMarginDownButNeverBelowTheMiddle) {
    auto vm = std::make_shared<ButtonControlViewModel>(FooterButtonStyle(QStringLiteral("Generic.Button.Next")));
    vm->HorizontalAlignment().SetValue(HorizontalAlignment::Left);
    vm->VerticalAlignment().SetValue(VerticalAlignment::Top);
    scene::SceneObject* button = Build(vm);
    widgets::TextElement* text = Label(button);
    // The height of the text lines alone, taken by removing both margins from the preferred
    // height. It is measured so that the test does not depend on font metrics.
    const double lines = text->PreferredHeight() - text->Margins().top() - text->Margins().bottom();
    // Read before the resizing starts, as the value that must stay the same at each height below.
    const double preferred = button->GetComponent<layout::LayoutElement>()->PreferredHeight();
    for (const double height : {44.0, 52.0, 56.0, 72.0, 96.0}) {
        button->SetSizeDelta({200, height});
        harness_.Settle();
        const double top = text->Margins().top();
        EXPECT_NEAR(top, std::min(18.0, (height - lines) / 2), 0.01) << height;
        EXPECT_EQ(text->Margins().bottom(), 6) << height;
        // Raising the text does not change the size that the button asks of its layout.
        EXPECT_DOUBLE_EQ(button->GetComponent<layout::LayoutElement>()->PreferredHeight(), preferred) << height;
    }
    EXPECT_NEAR(preferred, 18 + lines + 6, 0.01);

    // A centred text keeps its margins as they are.
    vm->TextAlignment().SetValue(TextAlignmentOptions::Midline);
    // 44 is the lowest height from the loop, where a top-aligned text is most likely to be raised.
    button->SetSizeDelta({200, 44});
    harness_.Settle();
    EXPECT_EQ(text->Margins().top(), 18);
}

TEST_F(ButtonControlTest, StateColoursFollowTheStyle) {
    HollowBlueButtonStyle style(QStringLiteral("Generic.Button.Retry"));
    // The style is changed before the view model is made from it, so the button is disabled from
    // its first frame.
    style.IsEnabled = false;
    auto vm = std::make_shared<ButtonControlViewModel>(style);
    scene::SceneObject* button = Build(vm);
    // Built disabled: the disabled look at once, no fade.
    EXPECT_EQ(Label(button)->DrawnColor(), Palette(ColorName::BrightBlueDisabled));
    EXPECT_TRUE(button->Find(u"DisabledClickArea")->IsSelfActive());

    vm->IsEnabled.SetValue(true);
    harness_.Settle();
    EXPECT_EQ(Label(button)->DrawnColor(), Palette(ColorName::BrightBlue));
    EXPECT_FALSE(button->Find(u"DisabledClickArea")->IsSelfActive());

    // The press is held without a release, so the pressed colours can be read after settling. The
    // hollow button is then filled and its text changes to the main text colour.
    harness_.Press(harness_.WindowPoint(*button));
    harness_.Settle();
    EXPECT_EQ(Fill(button)->DrawnColor(), Palette(ColorName::BrightBluePressed));
    EXPECT_EQ(Label(button)->DrawnColor(), Palette(ColorName::MainText));
    harness_.Release(harness_.WindowPoint(*button));
    harness_.Settle();
    EXPECT_EQ(Label(button)->DrawnColor(), Palette(ColorName::BrightBlue));
}

TEST_F(ButtonControlTest, MarkupTextDrawsItsIconsAndPlainTextStaysText) {
    auto vm = std::make_shared<ButtonControlViewModel>(ClickableInfoLabelStyle());
    vm->Text().SetValue(QStringLiteral("<icon:square> <i>Gate</i>"));
    scene::SceneObject* button = Build(vm);
    // Plain by default: every character shows.
    EXPECT_FALSE(Label(button)->IsMarkup());
    EXPECT_EQ(Label(button)->Text(), QStringLiteral("<icon:square> <i>Gate</i>"));

    vm->TextIsMarkup.SetValue(true);
    harness_.Settle();
    EXPECT_TRUE(Label(button)->IsMarkup());
    // The visible text has neither tags nor icon, but the space after the icon remains, hence the
    // leading blank.
    EXPECT_EQ(Label(button)->Text(), QStringLiteral(" Gate"));
    // The icon shows up only in the text property of the drawn item, as a reference to its SVG
    // file.
    EXPECT_TRUE(Label(button)->Item()->property("text").toString().contains(QStringLiteral("square.svg")));

    // A later text keeps the option.
    vm->Text().SetValue(QStringLiteral("<icon:square> Gate B12"));
    harness_.Settle();
    EXPECT_EQ(Label(button)->Text(), QStringLiteral(" Gate B12"));
}

TEST_F(ButtonControlTest, ALabelShowsItsTextInItsPaletteColour) {
    auto vm = std::make_shared<LabelControlViewModel>(LabelStyle());
    vm->Text().SetValue(QString::fromUtf8("Lähtöselvitys päättyy"));
    scene::SceneObject* label = Build(vm);
    auto* text = label->GetComponent<widgets::TextElement>();
    EXPECT_EQ(text->Text(), QString::fromUtf8("Lähtöselvitys päättyy"));
    EXPECT_EQ(text->Color(), Palette(ColorName::BackgroundDark));
    // The label was given no size here, so a height above 10 shows that it took one from its text.
    EXPECT_GT(label->Size().y(), 10);
}

}  // namespace
}  // namespace varnholm
