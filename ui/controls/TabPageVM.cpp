/*
 * Turns a tab page style into view models: a button for each tab, paired with the tab's content,
 * and one highlight bar. A button's action only publishes its index on the page's click subject.
 * Selection comes separately through SelectTab, which sets IsSelected on the buttons, and each
 * button derives its label colour from that flag.
 */
#include "ui/controls/TabPageVM.h"

namespace varnholm {

TabButtonVM::TabButtonVM(const ITabButtonStyle& style, std::optional<QString> labelText,
                         std::optional<QString> localizedLabelKey, bool capitalizeLocalizedLabel,
                         std::function<void()> buttonClickAction)
    : TabColor(style.Color), ButtonClickAction(std::move(buttonClickAction)), currentColor_(style.TextInactiveColor) {
    // A key that is not empty wins over the literal text, and only one of the two properties is
    // set here.
    if (!localizedLabelKey || localizedLabelKey->isEmpty()) {
        LabelText.SetValue(std::move(labelText));
    } else {
        LocalizedLabelKey.SetValue(std::move(localizedLabelKey));
        CapitalizeLocalizedLabel.SetValue(capitalizeLocalizedLabel);
    }
    // The colours are copied because the style is only borrowed, while the subscription lives on
    // after the constructor.
    const ColorName active = style.TextActiveColor;
    const ColorName inactive = style.TextInactiveColor;
    IsSelected.Subscribe(subscriptions_, [this, active, inactive](const bool& selected) {
        currentColor_.SetValue(selected ? active : inactive);
    });
}

TabPageVM::TabPageVM(const ITabPageStyle& style)
    : InitialSelectedTabIndex(style.InitialSelectedIndex),
      ShowShadow(style.IsShadowVisible),
      SelectedTabHighLightVm(std::make_shared<SelectedTabHighLightVM>(style.TabHighlightColor, 0.0f, 0.0f)) {
    // Used by every page whose style brings no button style of its own.
    static const TabButtonStyle fallback;
    const ITabButtonStyle& buttonStyle =
        style.TabButtonStyle ? static_cast<const ITabButtonStyle&>(*style.TabButtonStyle) : fallback;
    std::vector<TabVM> tabs;
    for (std::size_t i = 0; i < style.Tabs.size(); ++i) {
        const Tab& tab = style.Tabs[i];
        // The closure captures the index by value, so each button reports its own position.
        const int index = static_cast<int>(i);
        // The subject outlives no tab button that reaches it: both belong to this view model.
        auto click = [subject = &tabClicks_, index] { subject->OnNext(index); };
        tabs.push_back({std::make_shared<TabButtonVM>(buttonStyle, tab.Label, tab.LocalizedKey,
                                                      tab.CapitalizeLocalizedLabel, click),
                        tab.Content});
    }
    TabVMs.SetValueAndForceNotify(tabs);
    IsVisible().SetValue(style.IsVisible);
    HorizontalAlignment().SetValue(style.HorizontalAlignment);
    VerticalAlignment().SetValue(style.VerticalAlignment);
}

void TabPageVM::SelectTab(int index) {
    const auto& tabs = TabVMs.Value();
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        // An index outside the list clears the selection on every button, and ActiveTab still
        // takes that index.
        tabs[i].ButtonVM->IsSelected.SetValue(static_cast<int>(i) == index);
    }
    ActiveTab.SetValue(index);
}

void TabPageVM::HighlightTab(int index, ColorName colorName) {
    const auto& tabs = TabVMs.Value();
    if (index >= 0 && static_cast<std::size_t>(index) < tabs.size()) {
        tabs[static_cast<std::size_t>(index)].ButtonVM->Highlight(colorName);
    }
}

}  // namespace varnholm
