/*
 * Gives the account forms their title bar, fixed at construction, and decides where their result
 * screens lead.
 */
#include "account/profile/AccountFormPresenter.h"

#include "account/menu/MyAccountPresenter.h"
#include "shell/chrome/TitleBarOptions.h"
#include "shell/navigation/ViewManager.h"

namespace varnholm {

AccountFormPresenter::AccountFormPresenter(const QString& titleKey) {
    auto options = std::make_shared<FormTitleBar>();
    options->HideBackground = true;
    options->TitleKey = titleKey;
    titleBarOptions_.SetValue(options);
}

void AccountFormPresenter::SuccessPresenterCallback() {
    if (const auto manager = ViewManager::Instance()) {
        manager->ReturnToPresenter(&MyAccountPresenter::staticMetaObject);
    }
}

void AccountFormPresenter::FailPresenterCallback() {
    if (const auto manager = ViewManager::Instance()) {
        // metaObject() is virtual and yields the concrete form's type, so each derived form
        // returns to itself; this class's staticMetaObject would name the base instead.
        manager->ReturnToPresenter(metaObject(), manager->HomePresenterType());
    }
}

}  // namespace varnholm
