/*
 * Presets for the title bar, each filling in a few option fields in its constructor. Fields a
 * preset leaves alone keep the base class defaults, and a screen can still change any of them
 * afterwards.
 */
#include "shell/chrome/TitleBarOptions.h"

namespace varnholm {

FormTitleBar::FormTitleBar() {
    HideBackground = true;
    TitleColor = ColorName::DarkBlueText;
    BackButtonColor = ColorName::BrightBlue;
    // Left of :: only types and namespaces are looked up, so this finds the enum although the
    // member hides its name.
    iOSStatusBarStyle = iOSStatusBarStyle::UIStatusBarStyleDefault;
}

HiddenTitleBarWithDarkStatusBar::HiddenTitleBarWithDarkStatusBar() {
    HideBackground = true;
    HideNavigationButton = true;
    iOSStatusBarStyle = iOSStatusBarStyle::UIStatusBarStyleDefault;
}

WhiteTitleBarStyle::WhiteTitleBarStyle(QColor mainText) {
    BackgroundColor = mainText;
    TitleColor = ColorName::DarkBlueText;
    BackButtonColor = ColorName::BrightBlue;
    ShowBottomBorder = true;
    iOSStatusBarStyle = iOSStatusBarStyle::UIStatusBarStyleDefault;
}

}  // namespace varnholm
