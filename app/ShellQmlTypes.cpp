#include "app/ShellQmlTypes.h"

#include "app/device/TutorialCarouselController.h"
#include "shell/binding/ContentHostControl.h"
#include "shell/chrome/ActionBar.h"
#include "shell/chrome/ActionBarItem.h"
#include "shell/chrome/SearchBar.h"
#include "shell/chrome/SideMenu.h"
#include "shell/chrome/SideMenuSection.h"
#include "shell/chrome/TitleBar.h"
#include "shell/device/CanvasScalerSettings.h"
#include "shell/device/EnvironmentIndicator.h"
#include "shell/device/KeyboardVisibilityHandler.h"
#include "shell/device/PhysicalSizeGuard.h"
#include "shell/device/SafeAreaLayoutAdjust.h"
#include "shell/device/SafeAreaRectAdjust.h"
#include "shell/device/SafeAreaRectHeightAdjust.h"
#include "shell/device/ScaleGuard.h"
#include "shell/device/StatusBar.h"
#include "shell/localisation/LocalizedTextLabel.h"
#include "shell/navigation/ConnectionErrorView.h"
#include "shell/navigation/FirstRunSignupLoginPresenter.h"
#include "shell/navigation/ShellController.h"

#include <QQmlEngine>

namespace varnholm {

void RegisterShellQmlTypes() {
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    constexpr const char* uri = "Varnholm.Shell";
    qmlRegisterType<ShellController>(uri, 1, 0, "ShellController");
    qmlRegisterType<TitleBar>(uri, 1, 0, "TitleBar");
    qmlRegisterType<SideMenu>(uri, 1, 0, "SideMenu");
    qmlRegisterType<SearchBar>(uri, 1, 0, "SearchBar");
    qmlRegisterType<SideMenuSection>(uri, 1, 0, "SideMenuSection");
    qmlRegisterType<ActionBarItem>(uri, 1, 0, "ActionBarItem");
    qmlRegisterType<ActionBar>(uri, 1, 0, "ActionBar");
    qmlRegisterType<ContentHostControl>(uri, 1, 0, "ContentHostControl");
    qmlRegisterType<LocalizedTextLabel>(uri, 1, 0, "LocalizedTextLabel");
    qmlRegisterType<ConnectionErrorView>(uri, 1, 0, "ConnectionErrorView");
    qmlRegisterType<FirstRunSignupLoginPresenter>(uri, 1, 0, "FirstRunSignupLoginPresenter");
    qmlRegisterType<CanvasScalerSettings>(uri, 1, 0, "CanvasScalerSettings");
    qmlRegisterType<StatusBar>(uri, 1, 0, "StatusBar");
    qmlRegisterType<KeyboardVisibilityHandler>(uri, 1, 0, "KeyboardVisibilityHandler");
    qmlRegisterType<SafeAreaRectAdjust>(uri, 1, 0, "SafeAreaRectAdjust");
    qmlRegisterType<SafeAreaLayoutAdjust>(uri, 1, 0, "SafeAreaLayoutAdjust");
    qmlRegisterType<SafeAreaRectHeightAdjust>(uri, 1, 0, "SafeAreaRectHeightAdjust");
    qmlRegisterType<PhysicalSizeGuard>(uri, 1, 0, "PhysicalSizeGuard");
    qmlRegisterType<ScaleGuard>(uri, 1, 0, "ScaleGuard");
    qmlRegisterType<TransformGuard>(uri, 1, 0, "TransformGuard");
    qmlRegisterType<EnvironmentIndicator>(uri, 1, 0, "EnvironmentIndicator");
    qmlRegisterType<TutorialCarouselController>(uri, 1, 0, "TutorialCarouselController");
}

}  // namespace varnholm
