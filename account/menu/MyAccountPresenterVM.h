#pragma once

#include "account/common/AccountContext.h"
#include "platform/rx/ReactiveProperty.h"
#include "shell/binding/ICustomControlViewModel.h"
#include "shell/chrome/TitleBarOptions.h"
#include "shell/screens/IPresenter.h"
#include "ui/layout/StackLayoutViewModel.h"

#include <memory>

namespace varnholm {

class SuccessPresenter;

/// The account menu of a logged-in traveller: personal details, receipts, saved cards, password
/// change, promo code and log-out. Each row builds its screen anew on every tap.
class MyAccountPresenterVM : public ICustomControlViewModel {
public:
    /// With the running app's account context.
    MyAccountPresenterVM();
    explicit MyAccountPresenterVM(std::shared_ptr<AccountContext> context);

    std::shared_ptr<StackLayoutViewModel> StackLayoutVM;
    rx::ReactiveProperty<TitleBarOptionsPtr> TitleBarOptions;

    /// Logs out, then shows the log-out success screen, after which home becomes the root.
    void LogOut();
    /// The shared success screen set up for the log-out.
    static SuccessPresenter* GetLogOutSuccessPresenter();

private:
    std::shared_ptr<AccountContext> context_;
};

}  // namespace varnholm
