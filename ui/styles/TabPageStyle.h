#pragma once

#include "ui/styles/BaseStyles.h"
#include "ui/styles/ColorName.h"
#include "ui/styles/LayoutValues.h"

#include <memory>
#include <optional>
#include <vector>

namespace varnholm {

/// The colours of a tab button and of its label when selected and not.
struct ITabButtonStyle {
    virtual ~ITabButtonStyle() = default;
    ColorName Color = ColorName::Undefined;
    ColorName TextActiveColor = ColorName::Undefined;
    ColorName TextInactiveColor = ColorName::Undefined;
};

/// Tabs on the navy bar: white for the selected one, pale blue for the others.
struct TabButtonStyle : ITabButtonStyle {
    TabButtonStyle() {
        Color = ColorName::QuendraMain;
        TextActiveColor = ColorName::MainText;
        TextInactiveColor = ColorName::VeryBrightBlue;
    }
};

/// Tabs on white: blue for the selected one, dark blue for the others.
struct LightTabButtonStyle : TabButtonStyle {
    LightTabButtonStyle() {
        Color = ColorName::MainText;
        TextActiveColor = ColorName::BrightBlue;
        TextInactiveColor = ColorName::QuendraDarkBlue;
    }
};

/// One tab: its page and its label, literal or by key.
struct Tab {
    ControlViewModelPtr Content;
    std::optional<QString> Label;
    std::optional<QString> LocalizedKey;
    bool CapitalizeLocalizedLabel = false;
};

/// The settings of a row of tabs over paged content.
struct ITabPageStyle : IUIBaseStyle {
    std::vector<varnholm::Tab> Tabs;
    std::shared_ptr<ITabButtonStyle> TabButtonStyle;
    ColorName TabHighlightColor = ColorName::Undefined;
    bool IsShadowVisible = false;
    int InitialSelectedIndex = 0;
};

/// Navy tabs with a white selection bar; each style has its own tab list and button style.
struct TabPageStyle : ITabPageStyle {
    TabPageStyle() {
        TabButtonStyle = std::make_shared<varnholm::TabButtonStyle>();
        TabHighlightColor = ColorName::MainText;
        IsShadowVisible = true;
    }
};

/// White tabs with a blue selection bar.
struct LightTabPageStyle : TabPageStyle {
    LightTabPageStyle() {
        TabButtonStyle = std::make_shared<varnholm::LightTabButtonStyle>();
        TabHighlightColor = ColorName::BrightBlue;
    }
};

}  // namespace varnholm
