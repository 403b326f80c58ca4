/*
 * Tests the view models by themselves, with no scene and no frames: a value is set and whatever
 * depends on it is read back at once. Clicks are made by calling the action that the button's view
 * model holds. Streams are checked by collecting what they publish, which also shows whether a
 * subscriber hears the current value straight away.
 */
#include "ui/controls/ButtonControlViewModel.h"
#include "ui/controls/InputFieldControlViewModel.h"
#include "ui/controls/LabelControlViewModel.h"
#include "ui/controls/TabPageVM.h"
#include "ui/layout/StackLayoutViewModel.h"
#include "ui/progress/ProgressControlVM.h"
#include "ui/styles/ButtonStylePresets.h"
#include "ui/styles/ProgressStyle.h"

#include <gtest/gtest.h>

namespace varnholm {
namespace {

TEST(ViewModelTest, ButtonsAndLabelsCopyTheirStyleOnce) {
    FooterButtonStyle style(QStringLiteral("Generic.Button.Next"));
    ButtonControlViewModel button(style);
    style.BackgroundColor = ColorName::Alert;  // later changes to the style do not reach the button
    EXPECT_EQ(button.BackgroundColor.Value(), ColorName::BrightBlue);
    EXPECT_EQ(button.TextKey().Value(), QStringLiteral("Generic.Button.Next"));
    // A button made from a key has no literal text at all, which is different from an empty one.
    EXPECT_FALSE(button.Text().Value().has_value());
    EXPECT_EQ(button.Margins().Value(), QVector4D(12, 18, 12, 6));
    EXPECT_EQ(button.HorizontalAlignment().Value(), HorizontalAlignment::Stretch);
    // A plain button fits its preferred size, whereas the footer style above stretches.
    EXPECT_EQ(ButtonControlViewModel().HorizontalFitMode().Value(), FitMode::PreferredSize);
    ButtonControlViewModel keyed(QStringLiteral("Generic.Button.Ok"), nullptr);
    keyed.OnClickAction();  // an absent action does nothing

    const LabelControlViewModel label(TitleLabelStyle(QStringLiteral("Home.Title")));
    EXPECT_EQ(label.ColorName.Value(), ColorName::MainText);
    EXPECT_EQ(LabelControlViewModel(QStringLiteral("k")).ColorName.Value(), ColorName::Undefined);
}

TEST(ViewModelTest, StackLayoutPublishesASnapshotForEveryLayoutChange) {
    StackLayoutViewModel layout(std::vector<ViewModelPtr>{});
    // Declared before the subscription, so it is destroyed after it; the callback writes into this
    // vector.
    std::vector<LayoutInformation> snapshots;
    auto subscription =
        layout.LayoutInformation().Subscribe([&](const LayoutInformation& info) { snapshots.push_back(info); });
    // Subscribing delivers the current layout at once, before anything has changed.
    ASSERT_EQ(snapshots.size(), 1u);
    layout.ForceExpandChildWidth.SetValue(ForceExpandBehavior::Disabled);
    layout.Spacing.SetValue(8);
    layout.IsPooled.SetValue(true);  // not part of the snapshot
    // One snapshot from subscribing and one for each of the two layout changes.
    ASSERT_EQ(snapshots.size(), 3u);
    EXPECT_EQ(snapshots.back().ForceExpandChildWidth, ForceExpandBehavior::Disabled);
    EXPECT_EQ(snapshots.back().Spacing, 8);
    EXPECT_EQ(layout.Children.Count(), 0u);
    EXPECT_EQ(layout.HorizontalAlignment().Value(), HorizontalAlignment::Stretch);
}

TEST(ViewModelTest, ValidatedFieldShowsItsColourOnlyAfterTheFirstFocus) {
    InputFieldControlViewModel field(
        QStringLiteral("Form.Email"), [](const QString& text) { return text.contains(u'@'); }, QStringLiteral("bad"),
        false, false);
    EXPECT_FALSE(field.IsValid().Value());
    // The empty text already breaks the rule, but a field that was never focused shows no colour
    // for it.
    EXPECT_EQ(field.ValidationIndicatorColor().Value(), std::nullopt);
    field.HasFocus.SetValue(true);
    // With focus, even an empty field shows that it is invalid.
    EXPECT_EQ(field.ValidationIndicatorColor().Value(), ColorName::RemarkRed);
    field.Text.SetValue(QString::fromUtf8("mäki@example.fi"));
    EXPECT_EQ(field.ValidationIndicatorColor().Value(), ColorName::RemarkGreen);
    field.HasFocus.SetValue(false);
    // Leaving the field keeps its colour as long as there is text in it.
    EXPECT_EQ(field.ValidationIndicatorColor().Value(), ColorName::RemarkGreen);
    field.Text.SetValue(QString());
    // Empty and without focus, the field looks untouched again, although it has been focused
    // before.
    EXPECT_EQ(field.ValidationIndicatorColor().Value(), std::nullopt);

    const auto hint = InputFieldControlViewModel::Hint(QStringLiteral("k"), QString(), {}, false);
    // A hint is blue from the start and does not wait for focus.
    EXPECT_EQ(hint->ValidationIndicatorColor().Value(), ColorName::RemarkBlue);
    InputFieldStyle style;
    style.IsVisible = false;
    style.Icon = QStringLiteral("icons/visibility");
    InputFieldControlViewModel styled(style);
    // The style's IsVisible does not reach the field's view model, which stays visible.
    EXPECT_TRUE(styled.IsVisible().Value());
    EXPECT_FALSE(styled.UsesValidation);
    // Naming an icon in the style is enough to get a button view model for it, here with its
    // default colour.
    EXPECT_EQ(styled.IconButtonVM.Value()->IconPath.Value(), QStringLiteral("icons/visibility"));
    EXPECT_EQ(styled.IconButtonVM.Value()->BackgroundColor.Value(), ColorName::BrightBlue);
}

TEST(ViewModelTest, ProgressRetryFollowsTheLatestAction) {
    // The braces matter: with parentheses this line would declare a function. A default style
    // gives an invisible control.
    ProgressControlVM fromStyle{ProgressStyle()};
    EXPECT_FALSE(fromStyle.IsVisible().Value());
    ProgressControlVM progress;
    int first = 0;
    int second = 0;
    progress.RetryClickAction.SetValueAndForceNotify([&] { ++first; });
    progress.RetryButtonVM.Value()->OnClickAction();
    progress.RetryClickAction.SetValueAndForceNotify([&] { ++second; });
    // The button is fetched again for the second click, so the test holds whether a new action
    // changes the button or replaces it.
    progress.RetryButtonVM.Value()->OnClickAction();
    // Each action ran once, so the second click did not reach the first action.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(progress.RetryButtonVM.Value()->TextKey().Value(), QStringLiteral("Generic.Button.Retry"));
    EXPECT_EQ(progress.RetryButtonVM.Value()->FlexibleHeight.Value(), 1);
}

TEST(ViewModelTest, TabPageSelectsAndFlashesTabs) {
    TabPageStyle style;
    // The pages are null because only the row of tabs is looked at here. The second tab has both a
    // literal and a key.
    style.Tabs = {Tab{nullptr, QStringLiteral("Saapuvat"), std::nullopt, false},
                  Tab{nullptr, QStringLiteral("ignored"), QStringLiteral("Flights.Departures"), true}};
    TabPageVM page(style);
    const auto& tabs = page.TabVMs.Value();
    ASSERT_EQ(tabs.size(), 2u);
    EXPECT_EQ(tabs[0].ButtonVM->LabelText.Value(), QStringLiteral("Saapuvat"));
    // When a key is given, the literal beside it is dropped.
    EXPECT_FALSE(tabs[1].ButtonVM->LabelText.Value().has_value());
    EXPECT_TRUE(tabs[1].ButtonVM->CapitalizeLocalizedLabel.Value());
    std::vector<int> clicks;
    auto a = page.TabClicks().Subscribe([&](const int& index) { clicks.push_back(index); });
    tabs[1].ButtonVM->ButtonClickAction();
    // The list holds exactly one entry, so subscribing to the clicks delivers nothing by itself.
    EXPECT_EQ(clicks, std::vector<int>{1});
    EXPECT_EQ(page.ActiveTab.Value(), 0);  // a tap does not select by itself
    page.SelectTab(1);
    // Selecting one tab recolours both: the chosen one takes MainText and the other falls back to
    // VeryBrightBlue.
    EXPECT_EQ(tabs[1].ButtonVM->CurrentColor().Value(), ColorName::MainText);
    EXPECT_EQ(tabs[0].ButtonVM->CurrentColor().Value(), ColorName::VeryBrightBlue);
    int flashes = 0;
    auto b = tabs[0].ButtonVM->HighlightColor().Subscribe([&](const ColorName&) { ++flashes; });
    // Index 2 is past the end of two tabs and is ignored, so only the next call counts as a flash.
    page.HighlightTab(2, ColorName::Alert);
    page.HighlightTab(0, ColorName::Alert);
    EXPECT_EQ(flashes, 1);
}

}  // namespace
}  // namespace varnholm
