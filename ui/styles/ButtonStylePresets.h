#pragma once

#include "ui/styles/ButtonStyle.h"

namespace varnholm {

/// The full-width filled blue button at the foot of a screen or form.
struct FooterButtonStyle : ButtonStyle {
    FooterButtonStyle();
    explicit FooterButtonStyle(QString textKey, std::function<void()> onClick = {});
};

/// The transparent button with a blue outline used in popups and beside content.
struct HollowBlueButtonStyle : ButtonStyle {
    HollowBlueButtonStyle();
    explicit HollowBlueButtonStyle(QString textKey, std::function<void()> onClick = {});
};

/// A text link: no border, no background, blue text.
struct LinkButtonStyle : ButtonStyle {
    LinkButtonStyle();
    LinkButtonStyle(QString textKey, std::function<void()> onClick);
};

/// The plain dark text rows of the side menu's footer.
struct SideMenuFooterButtonStyle : ButtonStyle {
    SideMenuFooterButtonStyle();
    SideMenuFooterButtonStyle(QString textKey, std::function<void()> onClick);
};

/// A tappable information text that turns blue while pressed.
struct ClickableInfoLabelStyle : ButtonStyle {
    ClickableInfoLabelStyle();
    explicit ClickableInfoLabelStyle(QString textKey);
};

}  // namespace varnholm
