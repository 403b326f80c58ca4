/*
 * Picks the screen to return to and hands the move to the view manager, if there is one.
 */
#include "account/common/AccountReturn.h"

#include "account/menu/MyAccountPresenter.h"
#include "shell/navigation/ViewManager.h"

namespace varnholm {

void ReturnAfterLogin(PresenterType returnPresenterType) {
    ReturnToPresenterOrHome(returnPresenterType ? returnPresenterType : &MyAccountPresenter::staticMetaObject);
}

void ReturnToPresenterOrHome(PresenterType type) {
    const auto manager = ViewManager::Instance();
    if (!manager) {
        return;
    }
    // The home type is passed as the fallback only when one is set.
    if (manager->HomePresenterType()) {
        manager->ReturnToPresenter(type, manager->HomePresenterType());
    } else {
        manager->ReturnToPresenter(type);
    }
}

}  // namespace varnholm
