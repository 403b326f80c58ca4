#pragma once

#include "shell/chrome/ColorName.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

namespace varnholm {

/// The status-bar style asked of iOS; this build only remembers it.
enum class iOSStatusBarStyle { UIStatusBarStyleDefault = 0, UIStatusBarStyleLightContent = 1 };

/// What a screen asks of the search field in the title bar.
struct SearchBarOptions {
    bool showSearch = false;
    QString placeholderTextKey;
};

/// What a screen asks of the title bar. Everything is unset after construction: an empty title,
/// a solid bar in the default colour, the back (or menu) button and no other buttons.
class TitleBarOptions {
public:
    virtual ~TitleBarOptions() = default;

    QString TitleKey;
    bool HideBackground = false;
    /// The background fades with the scroll position between the two markers; wins over HideBackground.
    bool VariableAlpha = false;
    std::optional<QColor> BackgroundColor;
    QString BackgroundImagePath;
    /// While this marker is below the bar, the background is fully transparent.
    QPointer<QObject> ZeroAlphaThreshold;
    /// Once this marker has scrolled above the bar, the background is opaque.
    QPointer<QObject> FullAlphaThreshold;
    bool HideNavigationButton = false;
    bool ShowCart = false;
    bool ShowNews = false;
    std::optional<varnholm::SearchBarOptions> SearchBarOptions;
    std::function<void()> InfoButtonAction;
    std::optional<ColorName> TitleColor;
    bool ShowBottomBorder = false;
    std::function<void()> BackButtonAction;
    std::optional<ColorName> BackButtonColor;
    std::function<void()> CloseButtonAction;
    std::optional<ColorName> CloseButtonColor;
    std::optional<varnholm::iOSStatusBarStyle> iOSStatusBarStyle;
};

/// A form screen's bar: no background, dark title, blue back button.
class FormTitleBar : public TitleBarOptions {
public:
    FormTitleBar();
};

/// No background and no navigation button, for full-screen result screens.
class HiddenTitleBarWithDarkStatusBar : public TitleBarOptions {
public:
    HiddenTitleBarWithDarkStatusBar();
};

/// A light bar with a bottom border; `mainText` is the palette's colour of MainText.
class WhiteTitleBarStyle : public TitleBarOptions {
public:
    explicit WhiteTitleBarStyle(QColor mainText = QColor(255, 255, 255));
};

}  // namespace varnholm
