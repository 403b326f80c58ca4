#include "app/ShellQmlTypes.h"

#include "shell/binding/ContentHostControl.h"
#include "shell/chrome/ActionBar.h"
#include "shell/chrome/ActionBarItem.h"
#include "shell/chrome/SideMenu.h"
#include "shell/chrome/TitleBar.h"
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
    qmlRegisterType<ActionBarItem>(uri, 1, 0, "ActionBarItem");
    qmlRegisterType<ActionBar>(uri, 1, 0, "ActionBar");
    qmlRegisterType<ContentHostControl>(uri, 1, 0, "ContentHostControl");
    qmlRegisterType<LocalizedTextLabel>(uri, 1, 0, "LocalizedTextLabel");
    qmlRegisterType<ConnectionErrorView>(uri, 1, 0, "ConnectionErrorView");
    qmlRegisterType<FirstRunSignupLoginPresenter>(uri, 1, 0, "FirstRunSignupLoginPresenter");
}

}  // namespace varnholm
