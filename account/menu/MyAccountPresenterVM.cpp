/*
 * Builds the account menu as a column of button rows and carries out log-out. A tapped row either
 * builds a view model and hands it to the ViewManager, or calls a route function held by the
 * account context. Those rows reach the context through a weak pointer, while the log-out row
 * calls back into this object. Log-out ends the session first and then puts a shared success
 * screen on top, whose callback leads home.
 */
#include "account/menu/MyAccountPresenterVM.h"

#include "account/menu/PersonalDetailsPresenterVM.h"
#include "account/profile/AddPromocodePresenterVM.h"
#include "account/profile/ChangePasswordPresenterVM.h"
#include "shell/navigation/ViewManager.h"
#include "ui/controls/ButtonListItemVM.h"
#include "ui/progress/SuccessPresenter.h"

namespace varnholm {

namespace {

void Open(const ViewModelPtr& viewModel) {
    if (const auto manager = ViewManager::Instance()) {
        manager->AddContentPresenter(viewModel);
    }
}

// A route that was not set is an empty std::function, and calling one would throw
// std::bad_function_call, so the tap does nothing instead.
void Run(const std::function<void()>& route) {
    if (route) {
        route();
    }
}

}  // namespace

MyAccountPresenterVM::MyAccountPresenterVM() : MyAccountPresenterVM(RunningAccountContext()) {}

MyAccountPresenterVM::MyAccountPresenterVM(std::shared_ptr<AccountContext> context) : context_(std::move(context)) {
    // The rows must not keep the account context alive. Each tap locks the pointer, which holds
    // the context for the length of the call, and a tap after it is gone does nothing.
    const std::weak_ptr<AccountContext> weak = context_;
    const auto row = [](const char* key, std::function<void()> onClick, bool arrow) -> ViewModelPtr {
        return std::make_shared<ButtonListItemVM>(QString::fromLatin1(key), std::move(onClick), arrow);
    };
    StackLayoutVM = std::make_shared<StackLayoutViewModel>(std::vector<ViewModelPtr>{
        row(
            "MyAccount.PersonalDetails",
            [weak] {
                if (const auto context = weak.lock()) {
                    Open(std::make_shared<PersonalDetailsPresenterVM>(context));
                }
            },
            true),
        row(
            "MyAccount.OrdersAndVouchers",
            [weak] {
                if (const auto context = weak.lock()) {
                    Run(context->openReceipts);
                }
            },
            true),
        row(
            "MyAccount.CreditCards",
            [weak] {
                if (const auto context = weak.lock()) {
                    Run(context->openCards);
                }
            },
            true),
        row(
            "MyAccount.ChangePassword",
            [weak] {
                if (const auto context = weak.lock()) {
                    Open(std::make_shared<ChangePasswordPresenterVM>(context));
                }
            },
            true),
        row(
            "MyAccount.AddPromocode",
            [weak] {
                if (const auto context = weak.lock()) {
                    Open(std::make_shared<AddPromocodePresenterVM>(context));
                }
            },
            true),
        row(
            "MyProfile.LogOut", [this] { LogOut(); }, false),
    });
    StackLayoutVM->ForceControlChildHeight.SetValue(true);
    StackLayoutVM->Padding.SetValue(RectOffset{16, 16, 20, 0});
    StackLayoutVM->Spacing.SetValue(6.4F);
    auto titleBar = std::make_shared<WhiteTitleBarStyle>();
    titleBar->TitleKey = QStringLiteral("MyAccount.Title");
    TitleBarOptions.SetValue(titleBar);
}

void MyAccountPresenterVM::LogOut() {
    // The session ends before the screen is looked up, so the log-out takes effect even when no
    // manager or success screen is available.
    context_->session.Logout();
    const auto manager = ViewManager::Instance();
    if (SuccessPresenter* screen = GetLogOutSuccessPresenter(); manager && screen) {
        manager->AddTopPresenter(screen, false);
    }
}

SuccessPresenter* MyAccountPresenterVM::GetLogOutSuccessPresenter() {
    const auto manager = ViewManager::Instance();
    SuccessPresenter* screen = manager ? manager->GetPresenter<SuccessPresenter>() : nullptr;
    if (!screen) {
        return nullptr;
    }
    // The ViewManager hands out the same kind of screen to other flows, such as saved personal
    // details, so texts, analytics name and callback are all set again before each use.
    screen->SetTitleTextKey(QStringLiteral("MyProfile.LogOut.SuccessPresenter.Title"));
    screen->SetDescriptionTextKey(QStringLiteral("MyProfile.LogOut.SuccessPresenter.Description"));
    screen->SetAnalyticsName(QStringLiteral("Logout Success"));
    // Captures nothing and looks the manager up when it runs, so it does not depend on the menu's
    // view model still existing.
    screen->Callback = [] {
        if (const auto navigation = ViewManager::Instance()) {
            navigation->ShowHomeAsRoot();
        }
    };
    return screen;
}

}  // namespace varnholm
